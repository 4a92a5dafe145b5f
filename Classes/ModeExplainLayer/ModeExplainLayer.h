#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Common/Layout.h"

namespace vantor {

/// The help page's two lists of topics, for the race and for the battle. A tapped topic's picture slides in where
/// the other list was.
class ModeExplainLayer : public Layer {
public:
    struct Topic;

    ModeExplainLayer();
    static Ref<ModeExplainLayer> create() { return make<ModeExplainLayer>(); }

    /// Sets the opacity, from its low eight bits, of each list that has not made room for a picture.
    void updateAllListAlpha(int alpha);
    /// Closes the open picture, and answers whether there was one.
    bool backToMenu();

private:
    struct TopicList {
        /// 1 when the list's pictures come from the right, -1 from the left.
        float pictureSide;
        /// In design units of a picture.
        Vec2 closeButtonPosition;
        Ref<Sprite> header;
        std::vector<Ref<Button>> topics;
    };

    void initUI();
    void addTopics(TopicList& list, std::span<const Topic> topics, Vec2 start, Vec2 anchor);
    void addListener();
    TopicList& otherThan(const TopicList& list) { return &list == &racing ? battle : racing; }

    void onTopicTapped(TopicList& list, Button& button, const Topic& topic);
    void showTutorial(TopicList& list, const Topic& topic);
    void addBlinkToTutorialFrame(Vec2 position);
    void hideTutorial(TopicList& list);
    void moveOutCurrentTutorial();

    static void toNormalBGWithBtnLists(const TopicList& list);
    static void enableSpecificList(const TopicList& list, bool isEnabled);
    static void fadeOutList(const TopicList& list);
    static void updateSpecificListAlpha(const TopicList& list, Opacity opacity);

    TopicList racing{1, {1400, 1250}};
    TopicList battle{-1, {100, 1250}};
    /// The list whose picture is showing.
    TopicList* openList = nullptr;

    Ref<Sprite> currentPicture;
    Ref<Button> closeButton;
    Ref<Sprite> blinkLight;
};

}  // namespace vantor
