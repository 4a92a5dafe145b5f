#pragma once

#include <array>

#include "Database/RecordModels.h"
#include "Render/ProgressTimer.h"
#include "Scene/Layer.h"
#include "ShareFlow/ShareFlow.h"
#include "Widgets/Button.h"

namespace vantor {

/// One achievement of one player, large enough to be shared.
class Achievement : public Layer {
public:
    /// The row's `achievementModel` must be set.
    explicit Achievement(const Ref<AchievementPlayerModel>& progress);
    static Ref<Scene> createScene(const Ref<AchievementPlayerModel>& progress) {
        return Scene::create(make<Achievement>(progress));
    }

private:
    void initUI();
    void initMedal();
    void initCaption();
    void initFinishTime();
    void initData();
    void addListener();
    void runAnimation();
    void updateAnimationProgress();
    void onKeyReleased(KeyCode key) override;
    static void leave();

    /// Its layers from the bottom up, which fade in together.
    std::array<Ref<Node>, 4> medal() const { return {iconFrame, icon, dimFrame, ring}; }

    Ref<AchievementPlayerModel> model;
    float targetPercentage;
    ShareFlow sharing{*this, {.title = "Quillon", .link = WebAddress::kProductPage}};

    Ref<Button> backButton;
    Ref<Button> shareButton;
    Ref<Sprite> leftFrame;
    Ref<Sprite> rightFrame;
    Ref<Sprite> iconFrame;
    Ref<Sprite> icon;
    Ref<Sprite> dimFrame;
    Ref<Sprite> ringSprite;
    Ref<ProgressTimer> ring;
};

}  // namespace vantor
