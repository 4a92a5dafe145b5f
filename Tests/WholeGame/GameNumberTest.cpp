#include <filesystem>
#include <functional>

#include "Support/RaceTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

/// What may befall settings.json while the game is away.
struct Mishap {
    const char* name;
    std::function<void(const TemporaryFolder&)> befall;
};

void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

const Mishap kMishaps[]{
    {"Deleted", [](const TemporaryFolder& data) { fs::remove(data / "settings.json"); }},
    {"ResetByHand", [](const TemporaryFolder& data) { data.write("settings.json", R"({"racing_time": 0})"); }},
    {"Damaged", [](const TemporaryFolder& data) { data.write("settings.json", R"({"racing_time": 7,)"); }},
    // It can be read, but no longer once the counter is added.
    {"TooLargeToWriteBack",
     [](const TemporaryFolder& data) {
         data.write("settings.json", R"({"a": ")" + std::string((1 << 20) - 12, ' ') + "\"}");
     }},
    {"Unwritable",
     [](const TemporaryFolder& data) {
         fs::remove_all(data / "settings.json");
         fs::create_directory(data / "settings.json");
     }},
};

class GameNumbers : public RaceTest, public testing::WithParamInterface<Mishap> {
protected:
    /// Of the race or the battle stored last.
    int newestNumber(const char* table) const {
        return static_cast<int>(
            database().number(fmt::format("SELECT game_round FROM {0} WHERE id = (SELECT max(id) FROM {0})", table)));
    }
};

TEST_P(GameNumbers, ComeOnceEachAndRiseWhateverBefallsTheSettings) {
    std::vector<int> numbers;
    for (const int mode : {kRaceMode, kBattleMode, kRaceMode}) {
        quit();
        GetParam().befall(data);
        if (mode == kRaceMode) {
            checkIn({1, 2});
            flyLaps({{1, {5, 5, 5}}});
            send({kEnd});
            numbers.push_back(newestNumber("record"));
        } else {
            startGame(kBattleMode, {1, 2});
            wait(5);
            send({kDestroyed});
            numbers.push_back(newestNumber("battle_record"));
        }
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(, GameNumbers, testing::ValuesIn(kMishaps), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
