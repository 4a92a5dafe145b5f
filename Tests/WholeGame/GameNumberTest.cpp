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

/// Plays games to their ends, and reads their numbers from the records.
class NumberedGames : public RaceTest {
protected:
    /// Plays a race or a battle of two drones to its end, and answers its number.
    int playGame(int mode) {
        if (mode == kRaceMode) {
            checkIn({1, 2});
            flyLaps({{1, {5, 5, 5}}});
            send({kEnd});
            return newestNumber("record");
        }
        startGame(kBattleMode, {1, 2});
        wait(5);
        send({kDestroyed});
        return newestNumber("battle_record");
    }

private:
    int newestNumber(const char* table) const {
        return static_cast<int>(
            database().number(fmt::format("SELECT game_round FROM {0} WHERE id = (SELECT max(id) FROM {0})", table)));
    }
};

class GameNumbers : public NumberedGames, public testing::WithParamInterface<Mishap> {};

TEST_P(GameNumbers, ComeOnceEachAndRiseWhateverBefallsTheSettings) {
    std::vector<int> numbers;
    for (const int mode : {kRaceMode, kBattleMode, kRaceMode}) {
        quit();
        GetParam().befall(data);
        numbers.push_back(playGame(mode));
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(, GameNumbers, testing::ValuesIn(kMishaps), testing::PrintToStringParamName());

TEST_F(NumberedGames, ThoseOfAnotherProgramThatAreNoWholeNumbersAreLeftOut) {
    EXPECT_EQ(playGame(kBattleMode), 1);
    quit();
    // SQLite orders text and blobs above every number.
    database().run(R"(INSERT INTO record (game_round) VALUES ('seven'), (x'07'), (7.5), (NULL);
                      INSERT INTO battle_record (game_round) VALUES ('eight'))");
    EXPECT_EQ(playGame(kRaceMode), 2);
    EXPECT_EQ(playGame(kRaceMode), 3);
    EXPECT_EQ(log.count("Leaving out 4 game numbers on file that are no whole numbers"), 1);

    quit();
    database().run(R"(DELETE FROM record WHERE typeof(game_round) != 'integer';
                      DELETE FROM battle_record WHERE typeof(game_round) != 'integer')");
    EXPECT_EQ(playGame(kBattleMode), 4);
}

/// Game numbers that no other can follow, or that seem so, as another program or an earlier version may have left them.
struct Extreme {
    const char* name;
    const char* rows;
    const char* settings;
    bool isLeftOut = true;
    /// Of the two games after them.
    std::array<int, 2> next{2, 3};
};

void PrintTo(const Extreme& extreme, std::ostream* out) {
    *out << extreme.name;
}

const Extreme kExtremes[]{
    {"TheLargestInARace", "INSERT INTO record (game_round) VALUES (2147483647)", nullptr},
    {"BeyondInABattle", "INSERT INTO battle_record (game_round) VALUES (3000000000)", nullptr},
    {"TheLargestOfTheFile", "INSERT INTO record (game_round) VALUES (9223372036854775807)", nullptr},
    // An earlier version numbered every game after such a one with the largest, in the counter too.
    {"LeftByAnEarlierVersion",
     "INSERT INTO record (game_round) VALUES (3000000000), (2147483647); "
     "INSERT INTO battle_record (game_round) VALUES (2147483647)",
     R"({"racing_time": 2147483647})"},
    // Read as an int, it would be the largest.
    {"FarBelowZeroAsTheHighest", "DELETE FROM battle_record; INSERT INTO record (game_round) VALUES (-2147483649)",
     nullptr, false},
    // The largest that another can follow, and the one before it: the game never gives a number that it leaves out.
    {"TheLastThatTheGameGives", "INSERT INTO battle_record (game_round) VALUES (2147483646)", nullptr, false},
    {"OneBeforeTheLast", "INSERT INTO record (game_round) VALUES (2147483645)", nullptr, false, {2147483646, 2}},
    {"ACounterAtTheLast", "", R"({"racing_time": 2147483646})", false},
    {"FreeNumbersBetweenTaken",
     "INSERT INTO record (game_round) VALUES (2), (4), (2147483646), (2147483647)",
     nullptr,
     true,
     {3, 5}},
};

class ExtremeGameNumbers : public NumberedGames, public testing::WithParamInterface<Extreme> {};

TEST_P(ExtremeGameNumbers, NeverMakeANumberComeTwice) {
    EXPECT_EQ(playGame(kBattleMode), 1);
    quit();
    database().run(GetParam().rows);
    if (GetParam().settings) data.write("settings.json", GetParam().settings);
    EXPECT_EQ(playGame(kRaceMode), GetParam().next[0]);
    EXPECT_EQ(playGame(kRaceMode), GetParam().next[1]);
    EXPECT_EQ(log.count("game numbers on file that are too large for another to follow"), GetParam().isLeftOut);
}

INSTANTIATE_TEST_SUITE_P(, ExtremeGameNumbers, testing::ValuesIn(kExtremes), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
