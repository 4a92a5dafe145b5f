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

TEST(ConfigTexts, TimesAreCutToTheHundredthNotRounded) {
    EXPECT_EQ(Config::formatTime(75.456f), "01:15:45");
    EXPECT_EQ(Config::formatTime(0.99999934f), "00:00:99");
    EXPECT_EQ(Config::formatTimeTwoDigi(-1), "--:--:--");
    EXPECT_EQ(Config::formatTimeTwoDigi(0), "00:00:00");
    EXPECT_EQ(Config::formatTimeWithDim(-1.5f), "00:00.00");
    EXPECT_EQ(Config::formatTimeWithDim(0.5f), "00:00.50");
    EXPECT_EQ(Config::formatTimeForBattleDetail(245.7f), "4:05");
    EXPECT_EQ(Config::formatTimeForBattleDetail(1e30f), "166666:40");
}

TEST(ConfigTexts, DatesHaveTheirStoredForms) {
    EXPECT_THAT(Config::getCurrentDate(), MatchesRegex("../../.. ..:..[AP]M"));
    EXPECT_THAT(Config::getCurrentDateType2(), MatchesRegex("../../....\n..:..[AP]M"));
}

TEST(ConfigTexts, NamesAreCutByWidthAndNeverInsideACharacter) {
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
    Config::setup();

    EXPECT_TRUE(Config::contestants.empty());
    int id = 6;
    for (const auto& achievement : Config::achievementModels) EXPECT_EQ(achievement->id, id++);
    EXPECT_EQ(id, 36);
}

TEST_F(ConfigServices, OnlyTheExactTextOneGrantsThePermissionAndAMissingHostMethodIsSkipped) {
    EXPECT_FALSE(Util::getPermissionStatus());
    EXPECT_EQ(Util::getVersion(), "");
    for (const std::string_view answer : {"1", "1 ", "true", "0", ""}) {
        HostMethods::instance().addTextFunction("getPermissionStatus", [&] { return std::string(answer); });
        EXPECT_EQ(Util::getPermissionStatus(), answer == "1") << answer;
    }
}

TEST_F(ConfigServices, CommandsReachTheListenerUnchangedAndTheRecorderStartsOnce) {
    struct Listener : VTRecorderDelegate {
        explicit Listener(std::vector<int>& heard) : heard(heard) { listenToStation(); }
        void getCMD(int code) override { heard.push_back(code); }
        std::vector<int>& heard;
    };
    std::vector<std::string> hostCalls;
    for (const std::string name : {"startRecorder", "stopRecorder"}) {
        HostMethods::instance().addProcedure(name, [&, name] { hostCalls.push_back(name); });
    }
    Config::vtRecorder.emplace();

    std::vector<int> heard;
    for (const int code : {INT32_MIN, 84}) {
        VTRecorderDelegateAndroid_getCMD(1);
        const Listener listener(heard);
        VTRecorderDelegateAndroid_getCMD(code);
    }
    Config::vtRecorder->stopRecorder();
    Config::vtRecorder->stopRecorder();

    EXPECT_THAT(heard, ElementsAre(INT32_MIN, 84));
    EXPECT_THAT(hostCalls, ElementsAre("startRecorder", "stopRecorder"));
}

}  // namespace
}  // namespace testing_support
