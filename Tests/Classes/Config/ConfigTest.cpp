/*
 * Checks the Config helpers that turn times, dates and names into text, then the services for
 * music, achievements, host methods and station commands. The text tests call static functions and
 * need no engine, while the ConfigServices tests run on EngineTest because they use settings,
 * audio and host methods. Times are held as float seconds but are meant as whole hundredths, so
 * the formatters round to a hundredth before they split off minutes and seconds.
 */
#include <string_view>

#include "Config/Config.h"
#include "Natives.h"
#include "Support/EngineTest.h"
#include "Util/Util.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST(ConfigTexts, TimesAreShownToTheirNearestHundredth) {
    // Earlier versions stored sums of hundredths in single precision, a little under or over the true time.
    const std::vector<std::tuple<float, std::string, std::string>> cases{
        {0.99999934f, "00:01:00", "00:01.00"},  // a hundred ticks, as their clocks summed them
        {46.918133f, "00:46:92", "00:46.92"},   // a lap of 4,692 ticks
        {42.699997f, "00:42:70", "00:42.70"},   // 10.1 + 23.5 + 9.1
        {42.700001f, "00:42:70", "00:42.70"},   // 14.5 + 21.2 + 7.0
        {59.995937f, "01:00:00", "01:00.00"},   // a lap of 6,000 ticks
        {75.456f, "01:15:46", "01:15.46"},     {0.5f, "00:00:50", "00:00.50"}, {0, "00:00:00", "00:00.00"},
    };
    for (const auto& [seconds, shown, withDim] : cases) {
        EXPECT_EQ(Config::formatTime(seconds), shown) << seconds;
        EXPECT_EQ(Config::formatTimeWithDim(seconds), withDim) << seconds;
    }
    EXPECT_EQ(Config::formatTimeTwoDigi(-1), "--:--:--");
    EXPECT_EQ(Config::formatTimeTwoDigi(0), "00:00:00");
    EXPECT_EQ(Config::formatTimeWithDim(-1.5f), "00:00.00");
    // The battle form drops the hundredths without rounding up, so 245.7 gives 4:05.
    EXPECT_EQ(Config::formatTimeForBattleDetail(245.7f), "4:05");
    // Rounding to hundredths still comes first here, which lifts 59.999996 to a full minute,
    // whereas 59.99 stays 0:59.
    EXPECT_EQ(Config::formatTimeForBattleDetail(59.999996f), "1:00");
    // Huge values stop at ten million seconds: 166,666 minutes and 40 seconds.
    EXPECT_EQ(Config::formatTimeForBattleDetail(1e30f), "166666:40");
}

TEST(ConfigTexts, EveryTickCountIsShownAsItsHundredths) {
    // Mismatches are counted, so a broken conversion gives one failure and not up to 201,001 of
    // them.
    int wrong = 0;
    for (int ticks = -1'000; ticks <= 200'000; ++ticks) {
        if (Config::toHundredths(Config::toSeconds(ticks)) != ticks) ++wrong;
    }
    EXPECT_EQ(wrong, 0);

    // One tick count with its texts in each form. For 6,445 ticks, 6,000 make the minute, 400 the
    // four seconds and 45 the hundredths; the battle form leaves those 45 out.
    struct Shown {
        int ticks;
        float seconds;
        const char* clock;
        const char* withDim;
        const char* battle;
    };
    for (const Shown& shown : {
             Shown{0, 0, "00:00:00", "00:00.00", "0:00"},
             Shown{1, 0.01f, "00:00:01", "00:00.01", "0:00"},
             Shown{99, 0.99f, "00:00:99", "00:00.99", "0:00"},
             Shown{100, 1, "00:01:00", "00:01.00", "0:01"},
             Shown{5'555, 55.55f, "00:55:55", "00:55.55", "0:55"},
             Shown{5'999, 59.99f, "00:59:99", "00:59.99", "0:59"},
             Shown{6'000, 60, "01:00:00", "01:00.00", "1:00"},
             Shown{6'445, 64.45f, "01:04:45", "01:04.45", "1:04"},
             Shown{17'999, 179.99f, "02:59:99", "02:59.99", "2:59"},
             Shown{18'000, 180, "03:00:00", "03:00.00", "3:00"},
             Shown{25'607, 256.07f, "04:16:07", "04:16.07", "4:16"},
             Shown{35'999, 359.99f, "05:59:99", "05:59.99", "5:59"},
             Shown{36'000, 360, "06:00:00", "06:00.00", "6:00"},
             Shown{36'001, 360.01f, "06:00:01", "06:00.01", "6:00"},
             Shown{180'000, 1'800, "30:00:00", "30:00.00", "30:00"},
             Shown{200'000, 2'000, "33:20:00", "33:20.00", "33:20"},
         }) {
        SCOPED_TRACE(shown.ticks);
        const float seconds = Config::toSeconds(shown.ticks);
        // The comparison is exact: toSeconds has to give the very float that the literal denotes,
        // not one close to it.
        EXPECT_EQ(seconds, shown.seconds);
        EXPECT_EQ(Config::formatTime(seconds), shown.clock);
        EXPECT_EQ(Config::formatTimeTwoDigi(seconds), shown.clock);
        EXPECT_EQ(Config::formatTimeWithDim(seconds), shown.withDim);
        EXPECT_EQ(Config::formatTimeForBattleDetail(seconds), shown.battle);
    }
}

TEST(ConfigTexts, DatesHaveTheirStoredForms) {
    // The pattern must match the whole text, but a dot accepts any character, so this checks the
    // layout and not the digits. The bracket needs a build of GoogleTest with POSIX regular
    // expressions, as its simple syntax has none.
    EXPECT_THAT(Config::getCurrentDate(), MatchesRegex("../../.. ..:..[AP]M"));
    EXPECT_THAT(Config::getCurrentDateType2(), MatchesRegex("../../....\n..:..[AP]M"));
}

TEST(ConfigTexts, NamesAreCutByWidthAndNeverInsideACharacter) {
    // The budget measures width, not characters: at 7, ten narrow letters fit and an eleventh is
    // cut, while at 6 only five letters of Alexander remain. The three dots are not charged to the
    // budget. Characters of several bytes are kept or dropped whole.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"Alexander", 6, "Alexa..."},
        {"Bob", 6, "Bob"},
        {"tttttttttt", 7, "tttttttttt"},
        {"ttttttttttt", 7, "tttttttttt..."},
        {"MW MW", 5, "MW ..."},
        {"飛行員甲", 5, "飛行..."},
        {"é🚁é", 4, "é🚁..."},
        {"{|}~", 0, "{|}~"},
        {"", 5, ""},
    };
    for (const auto& [name, budget, shown] : cases) {
        EXPECT_EQ(Config::getStringByMaxLengthWithDimDimDim(name, budget), shown);
    }
}

using ConfigServices = EngineTest;

TEST_F(ConfigServices, TheMusicIsTurnedDownOnlyIfItIsLouderAndComesBackAsStored) {
    // Each case holds the stored setting, the volume after turning down and the volume after
    // recovery. The stored value decides, not the playing one: with 0.1 stored, the playing 0.7 is
    // left alone. A stored 9 recovers as 1. The case without a setting has to come first, because
    // later cases leave one behind.
    const std::vector<std::tuple<std::optional<float>, float, float>> cases{
        {std::nullopt, 0.2f, 0.25f}, {0.8f, 0.2f, 0.8f}, {0.1f, 0.7f, 0.1f}, {9.0f, 0.2f, 1.0f}};
    for (const auto& [stored, turnedDown, recovered] : cases) {
        if (stored) Settings::instance().setFloat("music", *stored);
        Audio::instance().setMusicVolume(0.7f);
        Config::changeBackgroundSoundSmall();
        EXPECT_EQ(Audio::instance().musicVolume(), turnedDown);
        Config::recoverBackgroundSound();
        EXPECT_EQ(Audio::instance().musicVolume(), recovered);
    }
}

TEST_F(ConfigServices, EverySetUpLeavesThirtyAchievementsInOrderAndNoContestants) {
    Config::setup();
    Config::contestants.push_back(PlayerModel::createGuest(4));
    // The second setup must replace what the first one built: a list that grew would continue past
    // id 35.
    Config::setup();

    EXPECT_TRUE(Config::contestants.empty());
    int id = 6;
    for (const auto& achievement : Config::achievementModels) EXPECT_EQ(achievement->id, id++);
    EXPECT_EQ(id, 36);
}

TEST_F(ConfigServices, OnlyTheExactTextOneGrantsThePermissionAndAMissingHostMethodIsSkipped) {
    // No host method is registered yet, so the answers fall back to false and an empty text.
    EXPECT_FALSE(Util::getPermissionStatus());
    EXPECT_EQ(Util::getVersion(), "");
    for (const std::string_view answer : {"1", "1 ", "true", "0", ""}) {
        HostMethods::instance().addTextFunction("getPermissionStatus", [&] { return std::string(answer); });
        EXPECT_EQ(Util::getPermissionStatus(), answer == "1") << answer;
    }
}

TEST_F(ConfigServices, CommandsReachTheListenerUnchangedAndTheRecorderStartsOnce) {
    struct Listener : VTRecorderDelegate {
        // Listening starts with construction and has to end with destruction. The codes go into a
        // vector outside the listener, so they can be read after it is gone.
        explicit Listener(std::vector<int>& heard) : heard(heard) { listenToStation(); }
        void getCMD(int code) override { heard.push_back(code); }
        std::vector<int>& heard;
    };
    std::vector<std::string> hostCalls;
    for (const std::string name : {"startRecorder", "stopRecorder"}) {
        // The name is captured by value because the loop variable ends before the host calls
        // arrive.
        HostMethods::instance().addProcedure(name, [&, name] { hostCalls.push_back(name); });
    }
    Config::vtRecorder.emplace();

    std::vector<int> heard;
    for (const int code : {INT32_MIN, 84}) {
        // No listener exists at this point in either round, so the 1 must be dropped. In the
        // second round this also shows that the first listener was removed.
        VTRecorderDelegateAndroid_getCMD(1);
        const Listener listener(heard);
        VTRecorderDelegateAndroid_getCMD(code);
    }
    Config::vtRecorder->stopRecorder();
    Config::vtRecorder->stopRecorder();

    EXPECT_THAT(heard, ElementsAre(INT32_MIN, 84));
    // Two listeners and two stops still reach the host as one start and one stop.
    EXPECT_THAT(hostCalls, ElementsAre("startRecorder", "stopRecorder"));
}

}  // namespace
}  // namespace testing_support
