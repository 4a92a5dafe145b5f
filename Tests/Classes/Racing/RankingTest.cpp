/*
 * Tests the ranking and the lap timer directly, without pages, station or database. Field stands
 * in for a race: it starts contestants and finishes their laps by calling Ranking, and reads the
 * order back from the ranks in the timers. The timer tests then cover averages, the lap limit and
 * the sharing of the player.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Racing/Ranking.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;
using Kind = Ranking::PositionChange::Kind;

/// Contestants A, B, C... in check-in order.
class Field {
public:
    explicit Field(int count) {
        for (int index = 0; index < count; ++index) {
            // The index is the check-in position, which decides ties. Guest numbers start at 1, so
            // A is drone 1, and nameOf turns the drone number back into the letter.
            timers.push_back(make<PlayerTimer>(PlayerModel::createGuest(index + 1), index));
        }
    }

    // Finds a contestant by check-in position, which relies on Ranking changing the ranks and
    // leaving the vector in its order. A letter beyond the field throws.
    PlayerTimer& operator[](char name) { return *timers.at(name - 'A'); }

    void start(std::string_view names) {
        for (const char name : names) {
            // The starter is placed while its first lap has not begun yet.
            Ranking::placeStarter(timers, (*this)[name]);
            (*this)[name].startLap(1);
        }
    }

    /// Answers what is announced: "passes B", "behind B" or nothing.
    std::string finishLap(char name, double seconds) {
        PlayerTimer& timer = (*this)[name];
        const int lap = timer.currentLap;
        // Rounded, since a float such as 12.85f is not exact and cutting off its product could
        // lose a hundredth.
        timer.lap(lap).ticks = static_cast<int>(std::lround(seconds * Config::kTicksPerSecond));
        timer.lap(lap).finished = true;
        // First the order within this lap, then the overall one; both must be up to date before a
        // change of position is looked for.
        Ranking::reArrangeLapPosOfPlayer(timers, lap);
        Ranking::reArrangeLap3PosOfPlayer(timers);
        // The last lap has no next one to start, and no change is looked for after it.
        if (lap == Station::kLaps) return "";

        // Asked before the next lap starts, while the timer still stands at the lap just finished.
        // The other timer is used only if there was a change.
        const auto [kind, other] = Ranking::findPositionChange(timers, timer);
        timer.startLap(lap + 1);
        if (kind == Kind::None) return "";
        return std::string(kind == Kind::Overtake ? "passes " : "behind ") + nameOf(*other);
    }

    /// From the leader down. A rank that nobody holds shows as a question mark.
    std::string order() const {
        // Two drones with the same rank would overwrite one letter and leave a question mark
        // elsewhere, so a broken ranking shows up in the comparison.
        std::string names(timers.size(), '?');
        for (const auto& timer : timers) names.at(timer->rank) = nameOf(*timer);
        return names;
    }

private:
    static char nameOf(const PlayerTimer& timer) { return static_cast<char>('A' + timer.player->droneId - 1); }

    PlayerTimers timers;
};

TEST(Ranking, StartersLineUpInFrontAndTheRestWaitInCheckInOrder) {
    Field field(4);
    std::vector<std::string> orders;
    for (const char* starter : {"C", "D", "B", "A"}) {
        field.start(starter);
        orders.push_back(field.order());
    }
    // D starts second and goes behind C, not in front of it, but ahead of A and B, who are still
    // waiting. When A starts last, it is already in its place.
    EXPECT_THAT(orders, ElementsAre("CABD", "CDAB", "CDBA", "CDBA"));
}

TEST(Ranking, LapsCountFirstThenTheirTimeThenTheCheckInOrder) {
    struct Case {
        const char* starters;
        std::vector<std::pair<char, float>> laps;
        const char* order;
    };
    // A with two laps in 100 seconds leads B with one lap in 10. With two laps for all, B's 24
    // seconds beat A's 25 and C's 35. In the case of CB, B has started without finishing a lap and
    // still ranks before A, who has not.
    for (const Case& c : {
             Case{"ABC", {{'A', 12}, {'B', 11}, {'C', 10}}, "CBA"},
             Case{"CBA", {{'C', 10}, {'B', 10}, {'A', 10}}, "ABC"},
             Case{"C", {{'C', 10}}, "CAB"},
             Case{"CB", {{'C', 10}}, "CBA"},
             Case{"ABC", {{'A', 50}, {'B', 10}, {'C', 20}, {'A', 50}}, "ABC"},
             Case{"ABC", {{'A', 10}, {'B', 20}, {'C', 5}, {'A', 15}, {'B', 4}, {'C', 30}}, "BAC"},
             Case{"ABC", {{'A', 9}, {'B', 9}, {'A', 9}, {'B', 10}, {'A', 9}, {'B', 7}}, "BAC"},
         }) {
        Field field(3);
        field.start(c.starters);
        for (const auto& [name, time] : c.laps) field.finishLap(name, time);
        EXPECT_EQ(field.order(), c.order) << c.starters << " and " << c.laps.size() << " laps";
    }
}

TEST(Ranking, LapsThatAddUpToTheSameHundredthTieWhateverTheirSumsLastBit) {
    // Each pair of splits adds up alike, as the station's tenths or the board's hundredths, but as floats the second
    // sum is the smaller.
    using Splits = std::vector<float>;
    for (const auto& [first, second] : {
             std::pair<Splits, Splits>{{44.4f, 96.2f, 30.5f}, {86.5f, 62.2f, 22.4f}},
             {{11.7f, 18.7f}, {15.4f, 15.0f}},
             {{10.01f, 13.19f, 12.85f}, {12.85f, 10.01f, 13.19f}},
         }) {
        // Gives the smaller float sum to either drone in turn. Since A is checked in first, it
        // must lead both times; a comparison of floats would let B win one of them.
        for (const char* checkIn : {"AB", "BA"}) {
            Field field(2);
            field.start("AB");
            for (std::size_t lap = 0; lap < first.size(); ++lap) {
                field.finishLap(checkIn[0], first[lap]);
                field.finishLap(checkIn[1], second[lap]);
            }
            EXPECT_EQ(field.order(), "AB") << first.size() << " laps, the first split to " << checkIn[0];
        }
    }
}

TEST(Ranking, AChangeOfPlacesIsAnnouncedToBothDronesUnlessItIsUndoneInTime) {
    // B leads with two laps in 21 seconds. A second lap of 20 takes A to 30, which leaves it
    // behind, while one of 5 takes it to 15 and back in front, so there is nothing to report.
    for (const auto& [secondLapOfA, announced] : {std::pair(20.0f, "behind B"), std::pair(5.0f, "")}) {
        Field field(3);
        field.start("ABC");
        EXPECT_EQ(field.finishLap('A', 10), "");
        EXPECT_EQ(field.finishLap('B', 11), "");
        EXPECT_EQ(field.finishLap('C', 12), "");
        EXPECT_EQ(field.finishLap('B', 10), "passes A");
        EXPECT_EQ(field.finishLap('A', secondLapOfA), announced);
        EXPECT_EQ(field.finishLap('C', 30), "");
    }
}

TEST(Ranking, AnOldChangeIsAnnouncedAgainWhenItsDroneComesRound) {
    Field field(2);
    field.start("BA");
    // B started ahead and has no lap yet when A finishes its first. B hears of it only on ending
    // its own lap, though the places changed earlier.
    EXPECT_EQ(field.finishLap('A', 10), "passes B");
    EXPECT_EQ(field.finishLap('B', 12), "behind A");
}

TEST(PlayerTimer, TheAverageIsInWholeSecondsOverTheLapsStarted) {
    PlayerTimer timer(PlayerModel::createGuest(1), 0);
    EXPECT_EQ(timer.getTotalTime(), -1);
    EXPECT_EQ(timer.getAverageTime(), -1);

    std::vector<float> averages;
    // In seconds: 30.90 over one lap is cut to 30, 31.50 over two to 15, and 90.50 over three to
    // 30. Before the first start both times are -1.
    for (const auto& [lap, ticks] : {std::pair(1, 3090), std::pair(2, 60), std::pair(3, 5900)}) {
        timer.startLap(lap);
        timer.lap(lap).ticks = ticks;
        averages.push_back(timer.getAverageTime());
    }
    EXPECT_THAT(averages, ElementsAre(30, 15, 30));
    EXPECT_FLOAT_EQ(timer.getTotalTime(), 90.5f);
}

TEST(PlayerTimer, TheLimitAppliesToEachLapAndFreezesItsTime) {
    PlayerTimer timer(PlayerModel::createGuest(1), 0);
    timer.startLap(1);
    // A long first lap, so that a limit on the total would strike early in the second.
    timer.lap(1) = {.ticks = 35'000, .finished = true};
    timer.startLap(2);
    for (int tick = 1; tick <= 36'001; ++tick) timer.update();
    EXPECT_FALSE(timer.disqualified);
    EXPECT_EQ(timer.lap(2).time(), 360.01f);

    // The limit is checked before a tick is counted: the lap reaches 36,001 ticks unpunished, and
    // the next update disqualifies without adding another.
    timer.update();
    timer.update();
    EXPECT_TRUE(timer.disqualified);
    EXPECT_EQ(timer.lap(2).ticks, 36'001);
    EXPECT_EQ(timer.lap(1).ticks, 35'000);
}

TEST(PlayerTimer, ItKeepsItsPlayerWhenTheContestantsAreEmptied) {
    std::vector contestants{PlayerModel::createGuest(3)};
    const PlayerTimer timer(contestants[0], 0);
    EXPECT_TRUE(contestants[0]->isShared());
    // Drops the other reference to the player; the timer's own must keep it alive, or the name
    // below would be read from freed memory.
    contestants.clear();
    EXPECT_EQ(timer.player->name, "ID3");
}

}  // namespace
}  // namespace testing_support
