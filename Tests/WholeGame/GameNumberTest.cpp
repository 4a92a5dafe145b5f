#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include <sqlite3.h>

#include "Support/RaceTest.h"
#include "Support/RunTool.h"
#include "Support/WatchedConnections.h"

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

    /// The digits that the page's title is spelt with.
    std::string numberInTitle() {
        std::string digits;
        constexpr std::string_view kLetter = "font_image/letter_";
        for (const std::string& picture : pictures()) {
            const char letter = picture.starts_with(kLetter) ? picture[kLetter.size()] : ' ';
            if (std::isdigit(static_cast<unsigned char>(letter)) != 0) digits += letter;
        }
        return digits;
    }

private:
    int newestNumber(const char* table) const {
        return static_cast<int>(
            database().number(fmt::format("SELECT game_round FROM {0} WHERE id = (SELECT max(id) FROM {0})", table)));
    }
};

/// The real program plays a whole race, alone in a data folder of its own.
void playRaceIn(const TemporaryFolder& folder) {
    runTool(
        "cd {} && env -u DISPLAY -u WAYLAND_DISPLAY HOME=$PWD XDG_RUNTIME_DIR=$PWD {} --headless --data-dir data "
        "--script {} >output 2>log",
        folder.path(), VANTOR_BUILD_DIR "/vantor", VANTOR_SOURCE_DIR "/Examples/race.script");
}

TEST_F(NumberedGames, TwoFoldersWithALinkToOneFileGiveEachGameANumberOfItsOwn) {
    const TemporaryFolder records;
    const TemporaryFolder other;
    fs::create_directory(other / "data");
    for (const std::string& folder : {data.path(), other / "data"}) {
        fs::create_symlink(records / "vantor.db", fs::path(folder) / "vantor.db");
    }

    // The other game stores a whole race while this one is in the middle of one, and then of a battle.
    checkIn({1, 2});
    EXPECT_TRUE(shows("RACING 01"));
    playRaceIn(other);
    flyLaps({{1, {5, 5, 5}}});
    send({kEnd});
    EXPECT_EQ(database().run("SELECT game_round FROM record ORDER BY id"), (Names{"1", "2"}));
    EXPECT_TRUE(shows("RACING 02"));
    quit();
    startGame(kBattleMode, {1, 2});
    wait(5);
    playRaceIn(other);
    send({kDestroyed});
    wait(7);
    EXPECT_EQ(pageName(), "BattleRecord");
    EXPECT_EQ(numberInTitle(), "4");

    EXPECT_THAT(database().run("SELECT game_round FROM record ORDER BY id; SELECT game_round FROM battle_record"),
                ElementsAre("1", "2", "3", "4"));
}

/// What another program writes as the next store of any connection begins.
std::function<void()> writeAsAStoreBegins;

int watchStores(unsigned /*event*/, void* /*context*/, void* statement, void* /*text*/) {
    const std::string_view sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (writeAsAStoreBegins && sql.starts_with("BEGIN IMMEDIATE")) std::exchange(writeAsAStoreBegins, nullptr)();
    return 0;
}

TEST_F(NumberedGames, ABattleTakesItsNumberOnceItsStoreHasTheFileToItself) {
    const WatchedConnections watched(
        [](sqlite3* connection) { sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &watchStores, nullptr); });
    startGame(kBattleMode, {1, 2});
    wait(5);
    // Another game on the same file stores a battle just before this one's store has the file.
    writeAsAStoreBegins = [this] { database().run("INSERT INTO battle_record (game_round) VALUES (1)"); };
    send({kDestroyed});
    wait(7);
    EXPECT_EQ(pageName(), "BattleRecord");
    EXPECT_EQ(numberInTitle(), "2");
    EXPECT_THAT(database().run("SELECT game_round FROM battle_record ORDER BY id"), ElementsAre("1", "2"));
}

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
    // The counter holds the last number given after the largest, and none before it is sought.
    {"ACounterAfterTheLast",
     "INSERT INTO battle_record (game_round) VALUES (2147483646)",
     R"({"racing_time": 5})",
     false,
     {6, 7}},
    // No number above it is free, so the lowest of all comes next.
    {"ACounterJustBeforeTheLast", "INSERT INTO battle_record (game_round) VALUES (2147483646)",
     R"({"racing_time": 2147483645})", false},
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

/// Whether the statements that any connection prepares meanwhile may not read a game number, as though the file were
/// busy for them.
bool isRefusingNumbers = false;

int authorize(void* /*context*/, int action, const char* /*table*/, const char* column, const char* /*database*/,
              const char* /*trigger*/) {
    const bool isNumber = action == SQLITE_READ && column != nullptr && std::string_view(column) == "game_round";
    return isRefusingNumbers && isNumber ? SQLITE_DENY : SQLITE_OK;
}

TEST_F(NumberedGames, ASearchForAFreeNumberThatFailsStoresNothingAndSaysSo) {
    const WatchedConnections watched(
        [](sqlite3* connection) { sqlite3_set_authorizer(connection, &authorize, nullptr); });
    EXPECT_EQ(playGame(kBattleMode), 1);
    quit();
    EXPECT_EQ(playGame(kRaceMode), 2);
    quit();
    database().run("INSERT INTO record (game_round) VALUES (2147483646)");
    data.write("settings.json", R"({"racing_time": 2147483646})");

    // From the race's start to its store, the numbers on file cannot be read.
    isRefusingNumbers = true;
    checkIn({1, 2});
    flyLaps({{1, {5, 5, 5}}});
    send({kEnd});
    isRefusingNumbers = false;
    EXPECT_TRUE(shows("The race could not be saved."));
    EXPECT_THAT(database().run("SELECT game_round FROM record ORDER BY id"), ElementsAre("2", "2147483646"));

    quit();
    EXPECT_EQ(playGame(kRaceMode), 3);
}

}  // namespace
}  // namespace testing_support
