/*
 * Defines the three kinds of slot on the live board, each giving its pictures and sizes to the
 * base through Style and filling in the hooks for labels and times. What separates them on a
 * finish is how their time labels are registered: the leader and the podium slots keep a result
 * label that turns into the total, while the tile's only time is a running label and disappears.
 * The factories return the base type, so callers never depend on the kinds themselves.
 */
#include <fmt/core.h>

#include "RacingOverview/OverviewSlot.h"

namespace vantor {
namespace {

constexpr auto kNoTime = "--:--:--";
constexpr std::array<const char*, Station::kLaps> kLapTitles{"LAP 1", "LAP 2", "LAP 3"};

std::string runningLapTime(const PlayerTimer& timer) {
    // Outside a lap there is no running lap to look up, so the dashes are returned before lap() is
    // called.
    if (timer.currentLap == PlayerTimer::kNone) return kNoTime;
    return Config::formatTimeTwoDigi(timer.lap(timer.currentLap).time());
}

class LeaderSlot final : public OverviewSlot {
public:
    LeaderSlot(Node& layer, Vec2 topCenter)
        : OverviewSlot(layer, topCenter, Anchor::kTop,
                       {.box = "racing/racing_overview_1st",
                        .disqualifiedArt = "racing/racing_overview_1st_disqualified.png",
                        .nameBudget = 8,
                        .photoMask = "racing/racing_overview_1st_mask.png",
                        .photoCenter = {480, 270},
                        .defaultPhoto = Config::headImageOverview1st}) {}

private:
    void addLabels() override {
        addNameLabel(160, {968, 310});
        addRunningLabel("LAP", Config::font2, 70, {1880, 380});
        lapCounter = addRunningLabel("--", Config::font2, 160, {2036, 310});
        addFinishedLabel(100, {1871, 320});
        addRunningLabel(kLapTitles[0], Config::font2, 60, {1072, 130});
        addRunningLabel(kLapTitles[1], Config::font2, 60, {1524, 130});
        // The third title and time are result labels, because showTotal reuses them once the
        // finish has hidden the other laps.
        lastTitle = addResultLabel(kLapTitles[2], Config::font2, 60, {1981, 130});
        lapTimes = {addRunningLabel(kNoTime, Config::font3, 70, {1072, 25}),
                    addRunningLabel(kNoTime, Config::font3, 70, {1524, 25}),
                    addResultLabel(kNoTime, Config::font3, 70, {1981, 25})};
    }

    void showTimes(const PlayerTimer& timer) override {
        // Undoes showTotal, so that a slot that has shown a total can go back to lap times.
        lastTitle->setText(kLapTitles.back());
        // laps is indexed from 0, unlike lap(), which counts from 1.
        for (int lap = 0; lap < Station::kLaps; ++lap) {
            lapTimes[lap]->setText(Config::formatTimeTwoDigi(timer.laps[lap].time()));
        }
    }

    void showTotal(float totalTime) override {
        lastTitle->setText("TOTAL");
        lapTimes.back()->setText(Config::formatTimeTwoDigi(totalTime));
    }

    Ref<Label> lastTitle;
    std::array<Ref<Label>, Station::kLaps> lapTimes;
};

class PodiumSlot final : public OverviewSlot {
public:
    // The place goes straight into the picture names: 2nd gives racing/racing_overview_2nd.png for
    // a running drone and racing/racing_overview_2nd_2.png for a finished one.
    PodiumSlot(Node& layer, Vec2 topLeft, std::string_view place)
        : OverviewSlot(layer, topLeft, Anchor::kTopLeft,
                       {.box = fmt::format("racing/racing_overview_{}", place),
                        .disqualifiedArt = fmt::format("racing/racing_overview_{}_disqualified.png", place),
                        .nameBudget = 7,
                        .photoMask = "racing/racing_overview_2nd3rd_mask.png",
                        .photoCenter = {330, 270},
                        .defaultPhoto = Config::headImageOverview2nd3rd,
                        .photoScale = 0.6875f}) {}

private:
    void addLabels() override {
        addNameLabel(100, {662, 400});
        addRunningLabel("LAP", Config::font2, 60, {800, 260});
        lapCounter = addRunningLabel("--", Config::font3, 120, {930, 200});
        // The single title and time serve the running lap first and the total after the finish, so
        // both are result labels.
        lapTitle = addResultLabel(kLapTitles[0], Config::font2, 40, {860, 115});
        timeLabel = addResultLabel(kNoTime, Config::font2, 60, {860, 30});
        addFinishedLabel(80, {788, 230});
    }

    void showTimes(const PlayerTimer& timer) override {
        // A currentLap below 1 counts as 1, so the index cannot go negative. Lap 2 picks entry 1,
        // which is LAP 2.
        lapTitle->setText(kLapTitles[std::max(timer.currentLap, 1) - 1]);
        timeLabel->setText(runningLapTime(timer));
    }

    void showTotal(float totalTime) override {
        lapTitle->setText("TOTAL");
        timeLabel->setText(Config::formatTimeTwoDigi(totalTime));
    }

    Ref<Label> lapTitle;
    Ref<Label> timeLabel;
};

// Has no photo, so setUI stops after the name, and no showTotal, so the base's empty one runs on a
// finish.
class TileSlot final : public OverviewSlot {
public:
    TileSlot(Node& layer, Vec2 topLeft, int place)
        : OverviewSlot(layer, topLeft, Anchor::kTopLeft,
                       {.box = "racing/racing_overview_other",
                        .disqualifiedArt = "racing/racing_overview_disqualified.png",
                        .nameBudget = 5,
                        .sweptShare = 0.9f}),
          place(place) {}

private:
    void addLabels() override {
        // Added with plain addLabel, which puts it in neither list, so the place stays visible
        // through a finish and a disqualification.
        addLabel(std::to_string(place), Config::font3, 80, {46, 210});
        addNameLabel(80, {126, 225});
        addRunningLabel("LAP", Config::font2, 60, {90, 125});
        lapCounter = addRunningLabel("--", Config::font3, 100, {220, 90});
        addFinishedLabel(70, {123, 25});
        timeLabel = addRunningLabel(kNoTime, Config::font2, 70, {100, 15});
    }

    void showTimes(const PlayerTimer& timer) override { timeLabel->setText(runningLapTime(timer)); }

    const int place;
    Ref<Label> timeLabel;
};

}  // namespace

// The slot comes back with its box but without labels; addLabelsAndLights has to be called on it
// before the first setUI or updateTimer.
std::unique_ptr<OverviewSlot> makeLeaderSlot(Node& layer, Vec2 topCenter) {
    return std::make_unique<LeaderSlot>(layer, topCenter);
}

std::unique_ptr<OverviewSlot> makePodiumSlot(Node& layer, Vec2 topLeft, std::string_view place) {
    return std::make_unique<PodiumSlot>(layer, topLeft, place);
}

std::unique_ptr<OverviewSlot> makeTileSlot(Node& layer, Vec2 topLeft, int place) {
    return std::make_unique<TileSlot>(layer, topLeft, place);
}

}  // namespace vantor
