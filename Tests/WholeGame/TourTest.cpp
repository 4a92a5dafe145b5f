/*
 * Walks the whole game in one test by playing short scripts of taps, waits and number lines, and
 * checks after nearly every step which page is up. The steps go mostly through see(), which plays
 * the lines, records what is shown in visits and captures a frame. The stages share one running
 * game: each starts on the page where the one before ended, and the later ones need the profile
 * that createProfile() makes. At the end the test asks visits which pages never came up.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "Render/Image.h"
#include "Support/GameTest.h"
#include "WholeGame/Knobs.h"
#include "WholeGame/Visits.h"

namespace testing_support {
namespace {

using namespace vantor::Station;

constexpr auto kOk = "profile/btn_top_ok.png";

/// Goes everywhere as a player would, and draws what it finds. Like every game test, it fails on a missing asset.
/// To look at the pages, name a folder for the frames and a window size:
/// VANTOR_TOUR_SHOTS=/tmp/tour VANTOR_TOUR_WIDTH=1024 VANTOR_TOUR_HEIGHT=768 vantor_tests --gtest_filter='Tour.*'
class Tour : public GameTest {
protected:
    Tour() { options.runtime.windowSize = {knob("VANTOR_TOUR_WIDTH", 960), knob("VANTOR_TOUR_HEIGHT", 540)}; }

    /// Plays the lines, and draws the page that they must have led to.
    void see(const std::string& page, const std::string& lines) {
        play(lines);
        // A mismatch returns from see() only, so the caller goes on with its next step, and the
        // wrong page is neither recorded nor drawn.
        ASSERT_EQ(pageName(), page) << "after " << lines;
        visits.look();
        const Image frame = Director::instance().captureFrame();
        if (const char* folder = std::getenv("VANTOR_TOUR_SHOTS")) {
            // The counter goes up before use and is padded to three digits, so the first file is
            // 001-VideoPlayerSceneLayer.png and the files sort in the order played.
            frame.savePng(fmt::format("{}/{:03}-{}.png", folder, ++shots, page));
        }
        const auto pixels = frame.pixels();
        // Looks for the first two neighbours that differ: A A B passes, while A A A, or an empty
        // frame, reaches the end and fails.
        EXPECT_TRUE(std::ranges::adjacent_find(pixels, std::not_equal_to()) != pixels.end()) << page << " is blank";
    }

    void tourMenus() {
        see("VideoPlayerSceneLayer", "wait 3");
        see("Home", "wait 10");
        see("Option", "tap main_menu/btn_menu_option.png");
        see("Info", "back\n tap main_menu/btn_menu_info.png");
        see("Help", "back\n tap main_menu/btn_menu_help.png");
        see("HelpQuickStartGuide", "tap help/help_quick_start_guide.png");
        while (shows("racing/racing_arrow_r.png")) see("HelpQuickStartGuide", "tap racing/racing_arrow_r.png\n wait 1");
        see("Help", "back\n tap help/scroll_dw.png\n wait 1");
        // The boxes are taken once, after the scroll, so each topic must be closed again before
        // the next centre is tapped.
        for (const Rect& topic : boxesOf("help/help_list_bg.png")) {
            tap(topic.center());
            see("Help", "wait 1");
            play("tap help/help_btn_close.png\n wait 1");
        }
        // The denial must come before the tap on start, which then leads to Permission. The grant
        // below brings back Home, and checkIn() relies on the same button leading to
        // WaitingStatus.
        see("Permission", "back\n permission denied\n tap main_menu/btn_menu_start.png");
        see("Permission", "wait 3");
        see("Home", "back\n permission granted\n wait 2");
    }

    void createProfile() {
        Image({64, 48}).savePng(data / "photo.png");
        see("SetupProfile", "tap main_menu/btn_menu_profile.png");
        see("NewProfile", "tap profile/btn_top_new_profile.png");
        // checkIn() and tourRecords() find the profile by this exact text, so a new name has to be
        // changed there too.
        see("NewProfile", "tap profile/text_frame_new_profile_name.png\n type Ada 飛");
        tap(kOk);
        see("NewProfile", "tap profile/btn_new_profile_edit.png\n photo " + data / "photo.png");
        see("CropImage", "tap profile/profile_btn_select_album.png\n wait 1");
        see("NewProfile", "tap profile/btn_top_save.png\n wait 1");
        see("SetupProfile", "tap profile/btn_top_ok.png");
        back();
    }

    void checkIn(int mode) {
        see("WaitingStatus", "tap main_menu/btn_menu_start.png");
        see("WaitingStatus", "tap 1 1\n wait 3");
        see("CheckIn", std::to_string(mode));
        see("SetupProfile", "tap 1 1\n 1\n tap check_in/checkin_list_btn_add.png");
        see("CheckIn", "tap \"Ada 飛\"\n 2 3 4 5 6 7 8");
    }

    void race() {
        see("Racing", "114\n wait 0.5");
        see("Racing", "wait 4\n 0x11 0x12 0x13 0x14 0x15 0x16 0x17 0x18\n wait 1");
        see("Racing", "0x22\n wait 1\n 0x21 0x23 0x24\n wait 1");
        see("Racing", "wait 4\n 0x31\n wait 1");
        see("Racing", "wait 4\n 0x33\n wait 4\n 0x32\n wait 1");
        see("Racing", "wait 4\n 0x41\n wait 1");
        see("Racing", "wait 4\n 0x42\n wait 1");
        see("Racing", "wait 4\n 0x43\n wait 4\n tap racing/racing_arrow_r.png");
        see("Racing", "wait 360");
        see("Racing", "82\n wait 5");
        see("Racing", "wait 10\n 83 3 32 178 64 178 96 178 250\n wait 1");
        see("Home", "91\n back\n wait 2");
    }

    void battle() {
        see("Battle", "114\n wait 1");
        see("Battle", "wait 4\n 107\n wait 0.2");
        see("Battle", "105\n wait 1\n 112\n wait 1");
        see("Battle", "113 102\n wait 1");
        see("Battle", "97\n wait 1");
        see("Battle", "88\n wait 1");
        see("Battle", "wait 3");
        see("BattleRecord", "wait 5");
        // Battle must still be up after 355 + 11 = 366 of waiting, and BattleRecord after 6 more,
        // at 372.
        see("Battle", "86 116\n wait 355");
        see("Battle", "wait 11");
        see("BattleRecord", "wait 6");
        see("Home", "back\n wait 2");
    }

    void tourRecords() {
        see("ViewProfile", "tap main_menu/btn_menu_profile.png\n tap \"Ada 飛\"");
        tap("profile/achievement_icon_racing_champion_10.png");
        see("Achievement", "wait 3");
        play("back");
        for (int row = 0; row < 4; ++row) see("ViewProfile", "drag 600 100 600 500 1\n wait 1");
        see("ListAllRecord", "tap profile/btn_top_record.png");
        see("RaceRecord", "tap record_list/record_frame_race.png\n wait 1");
        see("BattleRecord", "back\n tap record_list/record_frame_battle.png\n wait 3");
    }

    Visits visits;
    int shots = 0;
};

TEST_F(Tour, EveryPageAndOverlayIsReachedAndDrawn) {
    tourMenus();
    createProfile();
    checkIn(kRaceMode);
    race();
    checkIn(kBattleMode);
    battle();
    tourRecords();

    // An overlay counts only if it was up at the end of some see(); one that comes and goes within
    // a script stays missed.
    EXPECT_THAT(visits.missed(), testing::IsEmpty());
    EXPECT_EQ(log.count("Cannot"), 0);
}

}  // namespace
}  // namespace testing_support
