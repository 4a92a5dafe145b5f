/*
 * Sends station commands to the waiting page and watches which of them lead on, then checks its
 * two animations by sampling them at fixed times. Leaving the page must also end its listening,
 * which the last test proves by the absence of its log line.
 */
#include <limits>

#include "Common/Prelude.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

using WaitingPage = GameTest;

TEST_F(WaitingPage, OnlyAModeCommandLeadsOnAndTheFirstOneDecides) {
    reachWaiting();
    // The last value has the same low byte as the race command, so a code cut down to a byte would
    // wrongly pass.
    send({std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Station::kRaceMode + 256});
    for (int code = -1; code < 256; ++code) {
        if (code != Station::kRaceMode && code != Station::kBattleMode) send({code});
    }
    EXPECT_EQ(pageName(), "WaitingStatus");

    send({Station::kBattleMode, Station::kRaceMode});
    EXPECT_EQ(pageName(), "CheckIn");
    EXPECT_TRUE(shows("check_in/check_in_battle_bg.png"));
    // The battle command is taken by the waiting page, and the race command behind it goes to the
    // check-in page that has opened.
    EXPECT_THAT(log.lines(), IsSupersetOf({"Waiting status geting cmd 85", "received cmd record 84"}));
}

TEST_F(WaitingPage, TheDotsGrowAndStartAgain) {
    reachWaiting();
    for (const std::string dots : {"", ".", "..", "...", "", "."}) {
        wait(2.5);
        Names shown = texts();
        // Other texts are dropped, so no dots at all leaves the list empty.
        std::erase_if(shown, [](const std::string& text) { return !text.starts_with('.'); });
        EXPECT_EQ(shown.empty() ? "" : shown.front(), dots);
    }
}

TEST_F(WaitingPage, TheSignalSpreadsInFourSteps) {
    reachWaiting();
    // Starting a quarter of a second in puts each look in the middle of a half-second step, away
    // from the change of pictures.
    wait(0.25);
    for (const int waves : {1, 2, 3, 4, 1}) {
        EXPECT_THAT(pictures(), Contains(EndsWith(fmt::format("wating_status_signal_{}.png", waves))));
        wait(0.5);
    }
}

TEST_F(WaitingPage, GoingBackLeadsHomeWhereTheStationIsNotHeard) {
    for (const auto* leave : {"back", "tap profile/btn_top_back.png"}) {
        reachWaiting();
        EXPECT_THAT(music(), HasSubstr("lap-video-game"));
        play(leave);
        send({Station::kRaceMode});
        wait(2);
        EXPECT_EQ(pageName(), "Home") << leave;
    }
    // This covers both ways of leaving, since the log runs on through the loop.
    EXPECT_EQ(log.count("Waiting status geting cmd"), 0);
}

}  // namespace
}  // namespace testing_support
