#pragma once

#include <memory>
#include <vector>

#include "RacingOverview/OverviewSlot.h"

namespace vantor {

/// The live race board: a slot for each race position, counted from 0. It keeps no state of the race; a slot shows
/// whatever was last drawn on it. A position that the board does not have is ignored.
class RacingOverview : public Layer {
public:
    RacingOverview();
    static Ref<RacingOverview> create() { return make<RacingOverview>(); }

    /// Shows the player's name and photo, or for null nobody's.
    void setUI(int slot, const PlayerModel* player);
    void updateTimer(int slot, const PlayerTimer& timer);
    void setFinish(int slot, float totalTime);
    void setNotFinish(int slot);
    void runLightAnimation(int slot, bool clockwise);

    // The end show

    /// The tiles go, and the podium drops to make room for the words.
    void runFinishGameOfAllPlayerAnimation();
    void runMoveOutToRightAnimation();
    /// The whole board fades in where it was built.
    void showOverview();

private:
    void initUI();
    /// Answers where the slot lies.
    Rect addSlot(std::unique_ptr<OverviewSlot> slot);
    bool hasSlot(int slot) const { return slot >= 0 && slot < std::ssize(slots); }

    Ref<Layer> boardLayer = addChild(Layer::create());
    Ref<Layer> podiumLayer = boardLayer->addChild(Layer::create());
    Ref<Layer> tileLayer = boardLayer->addChild(Layer::create());
    std::vector<std::unique_ptr<OverviewSlot>> slots;
};

}  // namespace vantor
