/*
 * Tests the home page: its opening animation, the state it resets, the notice about unusable
 * records, the back key and the login listener. Most tests build the page with open or reachHome,
 * let a set time pass and then read what is on screen or in the app's shared state. The times
 * within a test add up, so changing one wait moves every later check in it.
 */
#include "Home/Home.h"
#include "Support/GameTest.h"
#include "Support/TestKit.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class HomePage : public GameTest {
protected:
    void open() { replaceScene(Home::createScene); }

    /// The numbers of the lights that are bright.
    std::string brightLights() {
        std::string lights;
        for (const char number : std::string("012345")) {
            if (shows(fmt::format("main_menu/main_menu_circular_{}_bright.png", number))) lights += number;
        }
        return lights;
    }
};

TEST_F(HomePage, TheLogoOvershootsAndSettlesAndThenTheMenuAppears) {
    open();
    wait(0.5);
    EXPECT_FALSE(shows("main_menu/logo.png"));
    // At 0.72 seconds the logo is at 759, beyond its resting place of 788, which it has reached by
    // 1.1 seconds.
    wait(0.22);
    EXPECT_NEAR(boxOf("main_menu/logo.png").center().x, 759 + Config::leftRightMargin, 0.01);
    EXPECT_FALSE(shows("main_menu/btn_menu_help.png"));

    wait(0.38);
    EXPECT_NEAR(boxOf("main_menu/logo.png").center().x, 788 + Config::leftRightMargin, 0.01);
    const Rect start = boxOf("main_menu/btn_menu_start.png");
    // The help button shares its left edge with the start button. Each later one begins 61 units
    // after the right edge of the one before.
    float left = start.left();
    for (const auto* name : {"help", "info", "option", "profile"}) {
        const Rect button = boxOf(fmt::format("main_menu/btn_menu_{}.png", name));
        EXPECT_NEAR(button.left(), left, 0.01) << name;
        left = button.right() + 61;
    }

    wait(0.3);
    EXPECT_NEAR(boxOf("main_menu/btn_menu_start.png").width(), start.width() * 1.1, 0.1);
}

TEST_F(HomePage, AWaveOfLightRunsThroughTheRingsOnceASecond) {
    open();
    // Each round lasts 0.2 + 0.5 + 0.3 = 1 second, so a wave with another period would drift away
    // from the expected lights by the third round.
    for (int round = 0; round < 3; ++round) {
        wait(0.2);
        EXPECT_EQ(brightLights(), "012");
        wait(0.5);
        EXPECT_EQ(brightLights(), "345");
        wait(0.3);
    }
}

TEST_F(HomePage, ComingHomeUndoesWhatAGameLeftBehind) {
    data.write("settings.json", R"({"music": 0.75})");
    reachCheckIn(Station::kRaceMode);
    Config::contestants = {PlayerModel::createGuest(1)};
    Config::changeBackgroundSoundSmall();

    open();
    EXPECT_THAT(music(), HasSubstr("bouncy-electronic-loop"));
    EXPECT_EQ(musicVolume(), 0.75f);
    // The settings hold only the music volume, so the effects fall back to their default of 0.25.
    EXPECT_EQ(Audio::instance().effectsVolume(), 0.25f);
    EXPECT_THAT(Config::contestants, IsEmpty());
    EXPECT_EQ(VTRecorder::delegate, nullptr);
}

TEST_F(HomePage, RecordsThatCannotBeWrittenAreToldOfOnceARunAndLeftAsTheyAre) {
    constexpr auto kUnopened = "The records cannot be opened,\nso games will not be saved.";
    constexpr auto kReadOnly = "The records can only be read,\nso games will not be saved.";
    std::string readOnly(4096, '\0');
    {
        // A write version above 2 makes SQLite open the file only for reading, which permissions would not do for root.
        reachHome();
        quit();
        readOnly = readFile(data / "vantor.db");
        // Offset 18 is where the header of a SQLite file keeps its write version.
        readOnly.at(18) = 3;
    }
    // The first contents are no database at all, and the second open but refuse writes, which
    // gives the two different notices.
    for (const auto& [contents, kNotice] : {std::pair(std::string(5000, 'x'), kUnopened), {readOnly, kReadOnly}}) {
        SCOPED_TRACE(kNotice);
        // The app has to be closed before the file is replaced, so that the next start reads the
        // new contents.
        quit();
        data.write("vantor.db", contents);
        reachHome();
        EXPECT_THAT(texts(), Contains(kNotice));
        tap("options/options_ok.png");
        EXPECT_FALSE(shows(kNotice));

        // A whole race and a return home give the app a reason to save and a chance to repeat the
        // notice; it must do neither.
        startGame(Station::kRaceMode, {1});
        wait(3);
        send({Station::kEnd});
        back();
        open();
        wait(2);
        EXPECT_FALSE(shows(kNotice));
        quit();
        EXPECT_EQ(readFile(data / "vantor.db"), contents);
    }
    // The loop leaves the read-only file in place, so a new run has to give that notice again.
    restart();
    reachHome();
    EXPECT_TRUE(shows(kReadOnly));
}

TEST_F(HomePage, TheBackKeyEndsTheAppSilently) {
    reachHome();
    back();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(HomePage, ItShowsShareResultsButNeverSharesAndStopsListeningWhenItGoes) {
    launch();
    TestKit kit;
    reachHome();
    kit.finishLogin(true, "welcome");
    kit.loginListener()->onSharedSuccess("posted");
    kit.loginListener()->onSharedFailed("refused");
    kit.loginListener()->onSharedCancel();
    EXPECT_THAT(kit.requests, IsEmpty());
    // A cancelled share and the login itself show no message, but the log below records all four
    // calls.
    EXPECT_THAT(printed(), ElementsAre("message Share: Share Success", "message Share: Share Failed"));
    EXPECT_THAT(log.lines(), IsSupersetOf({"Facebook API - onLogin welcome", "Facebook API - onSharedSuccess posted",
                                           "Facebook API - onSharedFailed refused", "Facebook API - onSharedCancel"}));

    // The old page goes after the new one is built, and must not take the new one's place with it.
    open();
    EXPECT_NE(kit.loginListener(), nullptr);
    wait(2);
    tap("main_menu/btn_menu_start.png");
    // Leaving for another page clears the listener, so the kit cannot call a page that is gone.
    EXPECT_EQ(kit.loginListener(), nullptr);
}

}  // namespace
}  // namespace testing_support
