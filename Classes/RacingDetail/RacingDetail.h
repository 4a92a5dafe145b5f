#pragma once

#include <vector>

#include "Racing/PlayerTimer.h"
#include "Racing/RaceWidgets.h"

namespace vantor {

/// The widgets of one row of the detail board, which are all children of the board.
struct RacingDetailAttribute {
    /// The three laps, the average and the total.
    static constexpr int kColumns = Station::kLaps + 2;

    Ref<Sprite> rankImage;
    Ref<Sprite> dqImage;
    Ref<Sprite> headImage;
    Ref<Label> nameLabel;
    std::array<Ref<Label>, kColumns> timeLabels;
    LightSweep lights;
};

/// A race as a table, with a row for each race position, counted from 0.
class RacingDetail : public Layer {
public:
    static constexpr int kRows = Station::kLastDrone;

    RacingDetail();
    static Ref<RacingDetail> create() { return make<RacingDetail>(); }

    /// Shows the player's name and photo, or for null nobody's.
    void updateUI(int row, const PlayerModel* player);
    void updateTimer(int row, const PlayerTimer& timer);
    void setDq(int row, bool disqualified);
    void runLightAnimation(int row, bool clockwise);

private:
    void initUI();
    void initLabel();
    RacingDetailAttribute addRow(int row, float top);
    void addTimeLabels(RacingDetailAttribute& row, bool isPodium);

    Ref<Sprite> title;
    std::vector<RacingDetailAttribute> rows;
};

}  // namespace vantor
