#pragma once

#include <array>
#include <vector>

#include "Common/Layout.h"
#include "Render/ProgressTimer.h"

namespace vantor {

/// The ring in the middle of the battle. It shows the station's life twice: as a ring that empties, and in digits.
class Circular : public Layer {
public:
    static constexpr int kLevels = 3;

    Circular();
    static Ref<Circular> create() { return make<Circular>(); }

    /// The idle drift.
    void runCircularAnimation();
    /// The cursor's first appearance.
    void runCursorAnimation();
    /// Counts down to `percentage` and shakes the parent. Without `keep`, the drift and earlier hits end here.
    void runHitedAnimation(int percentage, bool rotate, bool keep);

    /// In attack mode a target wanders about in the place of the ring.
    void runAttackModeAnimation();
    void stopAttackModeAnimation();

    /// Cross-fades to the skin of level 2 or 3.
    void levelLayout(int level);
    void finalhitLayout();
    void hideFinalhitLayout();

    /// The ring's share of the battle's end shows.
    void runGameWinAnimation();
    void runMissionClearAnimation();
    void runGameOverAnimation();

private:
    /// The pictures of one level.
    struct Skin {
        Ref<Sprite> bottom;
        Ref<Sprite> cursor;
        Ref<ProgressTimer> timer;  ///< its sprite is the master ring

        std::array<Node*, 4> pictures() const {
            return {bottom.get(), cursor.get(), timer->sprite().get(), timer.get()};
        }
    };

    void initUI();
    void addSkin(int level, float percentage);
    Ref<Sprite> createBottomCircular(int level);
    Ref<Sprite> createCursorCircular(int level);
    static Ref<Sprite> createMasterCirsular(int level);
    Ref<ProgressTimer> createProgressTimer(const Ref<Sprite>& master, float percentage);
    const Skin& currentSkin() const { return skins.back(); }

    void runCursorRandomRotateAnimation();
    void runAttackModeCursorMoveAnimation();
    void shapeAnimation();

    void updateProgress(int percentage);
    void updateProgressAnimation();
    void updateLabel(int percentage);

    void showLabel() { setLabelOpacity(kOpaque); }
    void hideLabel() { setLabelOpacity(kTransparent); }
    void setLabelOpacity(Opacity opacity);
    void showCircular() { holdSkinAt(kOpaque); }
    void hideCircular() { holdSkinAt(kTransparent); }
    void holdSkinAt(Opacity opacity);

    /// Those that the battle has reached so far.
    std::vector<Skin> skins;
    Ref<Node> digits;
    Ref<Sprite> percentSign;
    std::array<Ref<Sprite>, 2> finalHitTexts;
    Ref<Sprite> attackTarget;

    int targetPercentage = 0;
    bool isAttacking = false;
};

}  // namespace vantor
