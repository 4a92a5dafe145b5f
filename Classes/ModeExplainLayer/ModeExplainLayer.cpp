#include "ModeExplainLayer/ModeExplainLayer.h"

#include <array>
#include <optional>

namespace vantor {

struct ModeExplainLayer::Topic {
    std::string_view caption;
    std::string_view picture;
    /// Where a light blinks, in design units of the picture.
    std::optional<Vec2> light;
};

namespace {

using Topic = ModeExplainLayer::Topic;

constexpr std::array kRacingTopics{
    Topic{"How to Win", "help/help_detail_racing_3.png"},
    Topic{"Sync Race Reocrd", "help/help_detail_racing_2.png", Vec2{760, 794}},
    Topic{"Stop the Race manually", "help/help_detail_racing_1.png"},
    Topic{"Disqualified Players", "help/help_detail_racing_4.png"},
    Topic{"Restart a New Game", "help/help_detail_racing_5.png", Vec2{760, 794}},
};

constexpr std::array kBattleTopics{
    Topic{"Stop the Battle manually", "help/help_detail_battle_1.png"},
    Topic{"How to Win", "help/help_detail_battle_2.png"},
    Topic{"Game Over", "help/help_detail_battle_3.png"},
    Topic{"Restart a New Game", "help/help_detail_battle_4.png", Vec2{744, 800}},
};

constexpr auto kTopicPicture = "help/help_list_bg.png";
constexpr auto kOpenTopicPicture = "help/help_list_bg_o.png";
constexpr double kFadeSeconds = 0.5;

void fadeAway(Node& node) {
    node.stopAllActions();
    node.run(fadeOut(kFadeSeconds));
}

/// Also ends a fade, which would otherwise have the last word.
void holdOpacity(Node& node, Opacity opacity) {
    node.stopAllActions();
    node.setOpacity(opacity);
}

void dropOut(Node& node) {
    node.run(sequence(moveBy(0.1, {0, -Config::visibleSize.height}), removeSelf()));
}

}  // namespace

ModeExplainLayer::ModeExplainLayer() {
    initUI();
    addListener();
}

void ModeExplainLayer::initUI() {
    const float headerY = S(1170);
    racing.header = addChildAt(makeSprite("help/help_list_racing.png"), {screenLeft() - Config::unSeeMargin, headerY},
                               Anchor::kBottomLeft);
    battle.header = addChildAt(makeSprite("help/help_list_battle.png"), {screenRight() + Config::unSeeMargin, headerY},
                               Anchor::kBottomRight);

    const float inset = Config::leftRightMargin + S(30);
    addTopics(racing, kRacingTopics, {screenLeft() + inset, headerY - S(35)}, Anchor::kTopLeft);
    addTopics(battle, kBattleTopics, {screenRight() - inset, headerY - S(30)}, Anchor::kTopRight);
}

void ModeExplainLayer::addTopics(TopicList& list, std::span<const Topic> topics, Vec2 start, Vec2 anchor) {
    for (Vec2 position = start; const Topic& topic : topics) {
        Button& button = *list.topics.emplace_back(addChildAt(makeButton(kTopicPicture), position, anchor, 1));
        button.addChildAt(Label::createWithTTF(topic.caption, Config::font3, S(80)),
                          {S(100), button.contentSize().height / 2}, Anchor::kLeft);
        position.y -= S(200);
    }
}

void ModeExplainLayer::addListener() {
    const auto listenTo = [this](TopicList& list, std::span<const Topic> topics) {
        for (std::size_t index = 0; const Topic& topic : topics) {
            Button& button = *list.topics[index++];
            onClickWithSound(button, [this, &list, &button, &topic] { onTopicTapped(list, button, topic); });
        }
    };
    listenTo(racing, kRacingTopics);
    listenTo(battle, kBattleTopics);
}

void ModeExplainLayer::onTopicTapped(TopicList& list, Button& button, const Topic& topic) {
    toNormalBGWithBtnLists(list);
    button.setPicture(Config::returnPath(kOpenTopicPicture));
    moveOutCurrentTutorial();
    fadeOutList(otherThan(list));
    showTutorial(list, topic);
}

void ModeExplainLayer::showTutorial(TopicList& list, const Topic& topic) {
    openList = &list;

    // It comes to rest against the far edge of the design's width, from one screen further out.
    const bool isFromRight = list.pictureSide > 0;
    const float edge = isFromRight ? screenRight() - Config::leftRightMargin : screenLeft() + Config::leftRightMargin;
    const Vec2 slide{-list.pictureSide * Config::visibleSize.width, 0};
    currentPicture = addChildAt(makeSprite(topic.picture), Vec2{edge, S(135)} - slide,
                                isFromRight ? Anchor::kBottomRight : Anchor::kBottomLeft);
    currentPicture->run(easeIn(moveBy(0.5, slide), 1));

    closeButton = currentPicture->addChildAt(makeButton("help/help_btn_close.png"), S(list.closeButtonPosition));
    onClickWithSound(*closeButton, [this] { backToMenu(); });
    if (topic.light) addBlinkToTutorialFrame(S(*topic.light));
}

void ModeExplainLayer::addBlinkToTutorialFrame(Vec2 position) {
    blinkLight = currentPicture->addChildAt(makeSprite("help/help_detail_light_red.png"), position);
    blinkLight->run(repeatForever(blink(2, 1)));
}

bool ModeExplainLayer::backToMenu() {
    if (!openList) return false;
    hideTutorial(*std::exchange(openList, nullptr));
    return true;
}

void ModeExplainLayer::hideTutorial(TopicList& list) {
    toNormalBGWithBtnLists(list);
    moveOutCurrentTutorial();

    const TopicList& other = otherThan(list);
    other.header->stopAllActions();
    other.header->run(fadeIn(kFadeSeconds));
    updateSpecificListAlpha(other, list.topics.front()->opacity());
}

void ModeExplainLayer::moveOutCurrentTutorial() {
    if (!currentPicture) return;
    dropOut(*std::exchange(currentPicture, nullptr));
    dropOut(*std::exchange(closeButton, nullptr));
    if (blinkLight) std::exchange(blinkLight, nullptr)->stopAllActions();
}

void ModeExplainLayer::updateAllListAlpha(int alpha) {
    if (openList != &racing) updateSpecificListAlpha(battle, static_cast<Opacity>(alpha));
    if (openList != &battle) updateSpecificListAlpha(racing, static_cast<Opacity>(alpha));
}

void ModeExplainLayer::toNormalBGWithBtnLists(const TopicList& list) {
    for (const auto& button : list.topics) button->setPicture(Config::returnPath(kTopicPicture));
}

void ModeExplainLayer::enableSpecificList(const TopicList& list, bool isEnabled) {
    for (const auto& button : list.topics) button->setEnabled(isEnabled);
}

void ModeExplainLayer::fadeOutList(const TopicList& list) {
    enableSpecificList(list, false);
    fadeAway(*list.header);
    for (const auto& button : list.topics) {
        fadeAway(*button);
        for (const auto& caption : button->children()) fadeAway(*caption);
    }
}

void ModeExplainLayer::updateSpecificListAlpha(const TopicList& list, Opacity opacity) {
    enableSpecificList(list, true);
    for (const auto& button : list.topics) {
        holdOpacity(*button, opacity);
        for (const auto& caption : button->children()) holdOpacity(*caption, opacity);
    }
}

}  // namespace vantor
