#include <csignal>
#include <filesystem>
#include <iostream>
#include <regex>

#include "Config/Config.h"
#include "Core/Settings.h"
#include "Database/Database.h"
#include "Support/ProfileTest.h"
#include "WholeGame/Dice.h"
#include "WholeGame/FaultyDisk.h"
#include "WholeGame/Knobs.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using namespace vantor::Station;
using Fault = FaultyDisk::Fault;
using Rows = std::vector<std::string>;

/// Something that the game stores, in script lines.
struct Deed {
    const char* name;
    /// From the home menu to where the deed can be tried again and again.
    std::string approach;
    /// Up to the last moment before the game writes.
    const char* leadUp;
    const char* trigger;
    /// What the log or the screen says of a failure.
    const char* complaint;
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

std::string checkInAdaAndGuests(int mode) {
    return fmt::format(R"(tap main_menu/btn_menu_start.png
                          {} 1
                          tap 1 1
                          tap check_in/checkin_list_btn_add.png
                          tap "Ada"
                          2 3 4 5 6 7 8)",
                       mode);
}

std::string fillInForm(const std::string& wayFromTheList) {
    return fmt::format(R"(tap main_menu/btn_menu_profile.png
                          {}
                          tap profile/text_frame_new_profile_name.png
                          type Bo
                          tap profile/btn_top_ok.png)",
                       wayFromTheList);
}

constexpr auto kEditAda = "tap \"Ada\"\n tap profile/btn_top_edit_profile.png";
constexpr auto kTapOk = "tap profile/btn_top_ok.png";
constexpr auto kNotStored = "could not be stored";
constexpr auto kNotSaved = "The profile could not be saved.";

const Deed kRace{"Race", checkInAdaAndGuests(kRaceMode), "86 116 0x11 0x12\n wait 0.1\n 0x21", "82", kNotStored};
const Deed kReadBack{"ReadBack", kRace.approach + "\n 116 0x12\n wait 0.1\n 82", "83 3 32 244 81 186 106 133 199", "91",
                     kNotStored};
const Deed kBattle{"Battle", checkInAdaAndGuests(kBattleMode), "86 116\n wait 2.1\n 100", "88", kNotStored};
const Deed kNewProfile{"NewProfile", fillInForm("tap profile/btn_top_new_profile.png"), "", kTapOk, kNotSaved};
const Deed kEditedProfile{"EditedProfile", fillInForm(kEditAda), "", kTapOk, kNotSaved};
const Deed kDeletedProfile{"DeletedProfile", fillInForm(kEditAda), "tap profile/btn_new_profile_remove.png", kTapOk,
                           "The profile could not be deleted."};

void copyFiles(const std::string& from, const std::string& to) {
    for (const auto& entry : fs::directory_iterator(to)) fs::remove_all(entry);
    fs::copy(from, to);
}

/// The integrity check and every row. They are read from a copy, so that any recovery is still left to the game.
Rows contentsOf(const TemporaryFolder& data) {
    const TemporaryFolder copy;
    copyFiles(data.path(), copy.path());
    const DatabaseFile file(copy.path());

    static const std::regex kDate(R"(\d+/\d+/\d+\s\d+:\d+[AP]M)");
    Rows rows = file.run("PRAGMA integrity_check");
    for (const std::string& table : file.run("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const std::string& row : file.run("SELECT * FROM " + table)) {
            rows.push_back(table + ": " + (row.find('/') == row.npos ? row : std::regex_replace(row, kDate, "today")));
        }
    }
    return rows;
}

/// The disk is there before the game and outlives it.
struct WithFaultyDisk {
    FaultyDisk disk;
};

/// A game with a profile, a race and a battle on file, and what its file holds before and after an undisturbed deed.
class Storing : public WithFaultyDisk, public ProfileTest, public testing::WithParamInterface<Deed> {
protected:
    void SetUp() override {
        options.runtime.decodesAhead = false;
        makeHistory();
        approachAnew();
        play(deed.leadUp);
        before = contentsOf(data);
        disk.follow({});
        play(deed.trigger);
        steps = disk.steps();
        after = contentsOf(data);
        quit();

        ASSERT_EQ(before.front(), "ok");
        ASSERT_EQ(after.front(), "ok");
        ASSERT_NE(before, after);
        ASSERT_GT(steps, 0);
    }

    void makeHistory() {
        reachHome();
        storePlayers({"Ada"});
        for (const Deed& game : {kRace, kBattle}) {
            play(fmt::format("{}\n {}\n {}\n back\n wait 2", game.approach, game.leadUp, game.trigger));
        }
        quit();
        sql("UPDATE record SET play_date_time = 'earlier'; UPDATE battle_record SET play_date_time = 'earlier'");
        copyFiles(data.path(), history.path());
    }

    void approachAnew() {
        quit();
        copyFiles(history.path(), data.path());
        reachHome();
        play(deed.approach);
    }

    /// Answers whether the game complained.
    bool attempt(const FaultyDisk::Plan& plan) {
        const int lastGame = Settings::instance().getInt(vantor::Config::kGameCounterKey, 0);
        const long complaints = log.count(deed.complaint);
        play(deed.leadUp);
        disk.follow(plan);
        play(deed.trigger);
        disk.follow({});
        // A game that is lost still uses up its number, and the next attempt is to be the same game.
        Settings::instance().setInt(vantor::Config::kGameCounterKey, lastGame);

        if (!shows(deed.complaint)) return log.count(deed.complaint) > complaints;
        tap("options/options_ok.png");
        return true;
    }

    const Deed& deed = GetParam();
    TemporaryFolder history;
    Rows before;
    Rows after;
    int steps = 0;
};

TEST_P(Storing, ADiskThatFailsAtAnyStepLosesNothingElseAndTheNextTryWorks) {
    Dice dice(firstSeed());
    approachAnew();
    for (int step = 0; step < steps; ++step) {
        for (const Fault fault : {Fault::Hiccup, Fault::Full, Fault::Breakdown}) {
            SCOPED_TRACE(fmt::format("fault {} at step {} of {}", static_cast<int>(fault), step, steps));
            ASSERT_TRUE(attempt({fault, step, dice.between(0, 99)}));
            ASSERT_EQ(contentsOf(data), before);
            // The game clears up after a breakdown at its next use of the file, which would shift the next steps.
            deliver([] { vantor::Database::getIntance().selectAllPlayer(); });
        }
    }

    EXPECT_FALSE(attempt({}));
    EXPECT_EQ(contentsOf(data), after);
    std::cout << "Failed at each of " << steps << " steps in 3 ways\n";
}

TEST_P(Storing, AProcessThatIsKilledLeavesItWholeOrAbsent) {
    const int kills = knob("VANTOR_KILLS", 3);
    int wholes = 0;
    for (int seed = firstSeed(); seed < firstSeed() + kills; ++seed) {
        SCOPED_TRACE(fmt::format("VANTOR_SEED={}", seed));
        Dice dice(seed);
        // The first steps only fill the journal, so the later ones get more of the kills.
        const int step = std::max(dice.between(0, steps - 1), dice.between(0, steps - 1));
        const FaultyDisk::Plan plan{Fault::Kill, step, dice.pick(std::array{0, dice.between(1, 99), 100})};
        ASSERT_EXIT((approachAnew(), attempt(plan)), testing::KilledBySignal(SIGKILL), "");

        launch();
        quit();
        const Rows found = contentsOf(data);
        ASSERT_THAT(found, testing::AnyOf(before, after));
        wholes += found == after ? 1 : 0;
    }
    EXPECT_EQ(log.count("Database error"), 0);
    std::cout << kills << " kills: " << wholes << " whole, " << kills - wholes << " absent\n";
}

INSTANTIATE_TEST_SUITE_P(, Storing,
                         testing::Values(kRace, kReadBack, kBattle, kNewProfile, kEditedProfile, kDeletedProfile),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
