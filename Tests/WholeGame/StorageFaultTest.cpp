#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Config/Config.h"
#include "Core/Settings.h"
#include "Core/StartupError.h"
#include "Database/Database.h"
#include "RaceRecord/RaceRecord.h"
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
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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
constexpr auto kOnlyRead = "The records can only be read,\nso games will not be saved.";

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

/// Gives this thread, and what it starts, mounts of their own, which no other process sees and which go with the
/// process, even one that dies. Answers why it cannot, or 0.
int mountsOfOurOwn() {
    static const int unsharing =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno;
    return unsharing;
}

/// A folder that this thread, and what it starts, sees through a read-only mount of its own: read-only for root too. No
/// other process sees the mount.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const std::string& folder) : folder_(folder) {
        const int unsharing = mountsOfOurOwn();
        isMounted_ = unsharing == 0 && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        const bool isReadOnly =
            isMounted_ && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!isReadOnly) fault_ = std::strerror(unsharing != 0 ? unsharing : errno);
    }
    ~ReadOnlyMount() {
        if (isMounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    /// Why the folder could not be made read-only; empty when it is.
    const std::string& fault() const { return fault_; }

private:
    std::string folder_;
    bool isMounted_ = false;
    std::string fault_;
};

/// A folder that may not change, as `chattr +i` makes one: no file can be made, renamed or removed in it, by root
/// either, though the files in it may still be written.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::string& folder) : folder_(folder) {
        isImmutable_ = mark(true);
        if (!isImmutable_) fault_ = std::strerror(errno);
    }
    ~ImmutableFolder() {
        if (isImmutable_) mark(false);
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    /// Why the folder could not be made immutable, as on a file system without the flag; empty when it is.
    const std::string& fault() const { return fault_; }

private:
    bool mark(bool isImmutable) const {
        const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        const bool isMarked = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                              (flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                               ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
        const int error = errno;
        if (folder >= 0) close(folder);
        errno = error;
        return isMarked;
    }

    std::string folder_;
    bool isImmutable_ = false;
    std::string fault_;
};

/// Where the records lie, and how the last game left them.
struct Place {
    const char* name;
    /// Killed after a race, which then is in `vantor.db-wal` alone.
    bool isKilled = false;
    /// `vantor.db` is a link to a file in another folder.
    bool isLinked = false;
    /// The folder of the file may only be read.
    bool isReadOnly = false;
    /// What the mapping of the journal's index fails with; SQLITE_OK where files can be mapped for sharing.
    int indexError = SQLITE_OK;
    /// The folder of the file may not change, and whether the lock was there when it was made so.
    bool isImmutable = false;
    bool hasLock = true;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

/// A game with a profile and a race on file, from the home menu.
class RecordsOnFile : public WithFaultyDisk, public ProfileTest {
protected:
    void playGame(const Deed& game) {
        play(fmt::format("{}\n {}\n {}\n back\n wait 2", game.approach, game.leadUp, game.trigger));
    }

    /// Or killed after it, with the race in `vantor.db-wal` alone.
    void playRaceAfterProfile(bool isKilled) {
        storePlayers({"Ada"});
        quit();
        if (isKilled) {
            ASSERT_EXIT((reachHome(), playGame(kRace), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
            ASSERT_GT(fs::file_size(data / "vantor.db-wal"), 0);
            return;
        }
        reachHome();
        playGame(kRace);
        quit();
    }

    /// From the start: answers what home said of the records, if anything, and checks that it said nothing more, that
    /// the profile and its race on file show, and plays a race and a battle.
    std::string startAndPlay() {
        reachHome();
        std::string notice;
        for (const std::string& text : texts()) {
            if (text.ends_with("will not be saved.")) notice = text;
        }
        if (!notice.empty()) tap("options/options_ok.png");
        EXPECT_THAT(texts(), Not(Contains(HasSubstr("will not be saved"))));
        openList();
        EXPECT_TRUE(shows("Ada"));
        tap(kBack);
        EXPECT_THAT(vantor::Database::getIntance().selectAllRaceRecordByPlayer(1), testing::SizeIs(1));
        playGame(kRace);
        playGame(kBattle);
        return notice;
    }

    /// Moves the records, with what SQLite keeps beside them, to another folder, and leaves a link in their place.
    void linkRecordsElsewhere() {
        for (const std::string& name : kRecordFiles) {
            if (fs::exists(data / name)) fs::rename(data / name, elsewhere / name);
        }
        fs::create_symlink(elsewhere / "vantor.db", data / "vantor.db");
    }

    static inline const std::array<std::string, 3> kRecordFiles{"vantor.db", "vantor.db-wal", "vantor.db-shm"};
    TemporaryFolder elsewhere;
};

TEST_F(RecordsOnFile, ALogThatHasLostItsIndexInAPlaceThatMayOnlyBeReadIsNeverPassedOver) {
    playRaceAfterProfile(/*isKilled=*/true);
    if (HasFatalFailure()) return;
    fs::remove(data / "vantor.db-shm");
    const ReadOnlyMount readOnly(data.path());
    if (!readOnly.fault().empty()) GTEST_SKIP() << "A folder cannot be mounted read-only here: " << readOnly.fault();
    reachHome();
    EXPECT_THAT(texts(), Contains("The records cannot be opened,\nso games will not be saved."));
}

class Records : public RecordsOnFile, public testing::WithParamInterface<Place> {
protected:
    /// The games on file, read once the place is as it was.
    Rows gamesOnFile() {
        quit();
        disk.refuseIndex(SQLITE_OK);
        readOnly.reset();
        immutable.reset();
        return sql("SELECT count(*) FROM record; SELECT count(*) FROM battle_record");
    }

    const Place& place = GetParam();
    std::optional<ReadOnlyMount> readOnly;
    std::optional<ImmutableFolder> immutable;
};

TEST_P(Records, AreShownWhereverTheyLieAndGamesAreStoredWhereTheyCanBe) {
    playRaceAfterProfile(place.isKilled);
    if (HasFatalFailure()) return;

    const std::string folder = place.isLinked ? elsewhere.path() : data.path();
    if (place.isLinked) linkRecordsElsewhere();
    if (place.isReadOnly) {
        readOnly.emplace(folder);
        if (!readOnly->fault().empty())
            GTEST_SKIP() << "A folder cannot be mounted read-only here: " << readOnly->fault();
    }
    if (!place.hasLock) fs::remove(data / "vantor.lock");
    if (place.isImmutable) {
        immutable.emplace(folder);
        if (!immutable->fault().empty())
            GTEST_SKIP() << "A folder cannot be made immutable here: " << immutable->fault();
    }
    disk.refuseIndex(place.indexError);

    reachHome();
    const bool mayOnlyBeRead = place.isReadOnly || place.isImmutable;
    EXPECT_EQ(startAndPlay(), mayOnlyBeRead ? kOnlyRead : "");
    EXPECT_EQ(gamesOnFile(), (mayOnlyBeRead ? Rows{"1", "0"} : Rows{"2", "1"}));
    if (!mayOnlyBeRead) return;

    // Mounted, or marked, so that it may be written again.
    EXPECT_EQ(startAndPlay(), "");
    EXPECT_EQ(gamesOnFile(), (Rows{"2", "1"}));
}

INSTANTIATE_TEST_SUITE_P(
    , Records,
    testing::Values(Place{"Plain"}, Place{"PlainAfterAKill", true}, Place{"ThroughALink", false, true},
                    Place{"WithoutSharedMemory", false, false, false, SQLITE_IOERR_SHMMAP},
                    Place{"WithoutSharedMemoryAfterAKill", true, false, false, SQLITE_IOERR_SHMMAP},
                    Place{"WhereTheIndexCannotBeOpened", false, false, false, SQLITE_CANTOPEN},
                    Place{"WhereTheIndexCannotBeMadeAfterAKill", true, false, false, SQLITE_IOERR_SHMOPEN},
                    Place{"WhereTheIndexCannotBeSizedAfterAKill", true, true, false, SQLITE_IOERR_SHMSIZE},
                    Place{"ReadOnly", false, false, true}, Place{"ReadOnlyAfterAKill", true, false, true},
                    Place{"ReadOnlyThroughALink", false, true, true},
                    Place{"ReadOnlyThroughALinkAfterAKill", true, true, true},
                    Place{"Immutable", false, false, false, SQLITE_OK, true},
                    Place{"ImmutableWithoutTheLock", false, false, false, SQLITE_OK, true, false},
                    Place{"ImmutableAfterAKill", true, false, false, SQLITE_OK, true},
                    Place{"ImmutableThroughALink", false, true, false, SQLITE_OK, true}),
    testing::PrintToStringParamName());

TEST_F(RecordsOnFile, AreShownWhereTheDiskHadNoRoomForTheIndexAndNothingIsStoredUntilTheNextStart) {
    playRaceAfterProfile(/*isKilled=*/false);
    // As after a clean exit: the index is made anew at the start, and cannot grow, nor can any other file.
    ASSERT_FALSE(fs::exists(data / "vantor.db-shm"));
    disk.refuseIndex(SQLITE_IOERR_SHMSIZE, ENOSPC);
    disk.follow({Fault::Full});
    reachHome();
    disk.refuseIndex(SQLITE_OK);
    disk.follow({});

    // There is room again, and another program may read the records while the game runs.
    EXPECT_EQ(DatabaseFile(data.path()).run("SELECT count(*) FROM record"), Rows{"1"});
    EXPECT_EQ(startAndPlay(), "The disk is full,\nso games will not be saved.");
    EXPECT_EQ(sql("SELECT count(*) FROM record; SELECT count(*) FROM battle_record"), (Rows{"1", "0"}));
    quit();

    EXPECT_EQ(startAndPlay(), "");
    quit();
    EXPECT_EQ(sql("SELECT count(*) FROM record; SELECT count(*) FROM battle_record"), (Rows{"2", "1"}));
}

/// This thread, and the threads that it starts, act as the account "nobody": what they may write, make and change is
/// that account's, as for a player's game. They may still read and search every folder, since the game's own files may
/// lie where only root may read. Other threads stay root.
class AsAnotherAccount {
public:
    /// Or, to meet the account's own lacks in reading too, without reading every folder: then the game gets only as
    /// far as its data folder, since its assets may lie where only root may read.
    enum class Reading { Everything, ItsOwn };

    explicit AsAnotherAccount(Reading reading = Reading::Everything) {
        const passwd* account = getpwnam("nobody");
        if (geteuid() != 0 || account == nullptr) {
            fault_ = geteuid() != 0 ? "the tests do not run as root" : "there is no account nobody";
            return;
        }
        groups_.resize(std::max(getgroups(0, nullptr), 0));
        groups_.resize(std::max(getgroups(static_cast<int>(groups_.size()), groups_.data()), 0));
        // Straight to the kernel, which changes this thread alone; the C library would change every thread.
        isSwitched_ = syscall(SYS_setgroups, 0, nullptr) == 0 && syscall(SYS_setresgid, -1, account->pw_gid, -1) == 0 &&
                      syscall(SYS_setresuid, -1, account->pw_uid, -1) == 0;
        // Root's permitted capabilities stay, so that they come back with root.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
        const bool isReading =
            isSwitched_ && (reading == Reading::ItsOwn || (syscall(SYS_capget, &header, capabilities.data()) == 0 &&
                                                           (capabilities[0].effective = 1U << CAP_DAC_READ_SEARCH,
                                                            syscall(SYS_capset, &header, capabilities.data()) == 0)));
        if (!isReading) fault_ = std::strerror(errno);
    }
    ~AsAnotherAccount() {
        if (isSwitched_) {
            syscall(SYS_setresuid, -1, 0, -1);
            syscall(SYS_setresgid, -1, 0, -1);
            syscall(SYS_setgroups, static_cast<long>(groups_.size()), groups_.data());
        }
    }
    AsAnotherAccount(const AsAnotherAccount&) = delete;
    AsAnotherAccount& operator=(const AsAnotherAccount&) = delete;

    /// Why this thread could not act as the account; empty when it does.
    const std::string& fault() const { return fault_; }

    static void own(const fs::path& path) {
        const passwd* account = getpwnam("nobody");
        ASSERT_NE(account, nullptr);
        ASSERT_EQ(lchown(path.c_str(), account->pw_uid, account->pw_gid), 0) << path;
        if (!fs::is_directory(fs::symlink_status(path))) return;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            ASSERT_EQ(lchown(entry.path().c_str(), account->pw_uid, account->pw_gid), 0) << entry.path();
        }
    }

private:
    std::vector<gid_t> groups_;
    bool isSwitched_ = false;
    std::string fault_;
};

/// How a folder or a file comes to be one that a player's account may not write, and how it is made writable again.
/// Each is done by root, on the folder that holds `vantor.db` and on what root's games left there.
struct Form {
    const char* name;
    void (*restrict)(const fs::path& folder);
    void (*release)(const fs::path& folder);
    bool isKilled = false;
    /// `vantor.db` is a link to the file in another folder, and that folder is the one restricted.
    bool isLinked = false;
};

void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

void setMode(const fs::path& path, fs::perms mode) {
    fs::permissions(path, mode, fs::perm_options::replace);
}

void ownFolderMayOnlyBeRead(const fs::path& folder) {
    AsAnotherAccount::own(folder);
    // So that no game is kept out by another, as for a backup copied in.
    fs::remove(folder / "vantor.lock");
    setMode(folder, fs::perms(0555));
}

void ownFolderMayBeWritten(const fs::path& folder) {
    setMode(folder, fs::perms(0755));
}

void anotherAccountsFolder(const fs::path& folder) {
    setMode(folder, fs::perms(0755));
}

void fileMayOnlyBeRead(const fs::path& folder) {
    AsAnotherAccount::own(folder);
    setMode(folder / "vantor.db", fs::perms(0444));
}

void fileMayBeWritten(const fs::path& folder) {
    setMode(folder / "vantor.db", fs::perms(0644));
}

/// Copied in by root, as with `sudo cp`.
void anotherAccountsFile(const fs::path& folder) {
    AsAnotherAccount::own(folder);
    ASSERT_EQ(lchown((folder / "vantor.db").c_str(), 0, 0), 0);
}

/// Root has read the records since, and left its log and index, which the account may only read.
void anotherAccountsLog(const fs::path& folder) {
    AsAnotherAccount::own(folder);
    for (const char* companion : {"vantor.db-wal", "vantor.db-shm"})
        ASSERT_EQ(lchown((folder / companion).c_str(), 0, 0), 0);
}

const Form kForms[]{
    {"OwnFolder", ownFolderMayOnlyBeRead, ownFolderMayBeWritten},
    {"OwnFolderAfterAKill", ownFolderMayOnlyBeRead, ownFolderMayBeWritten, true},
    {"OwnFolderThroughALink", ownFolderMayOnlyBeRead, ownFolderMayBeWritten, false, true},
    // Every file there may be written, and only the folder keeps the game from it.
    {"OwnFolderThroughALinkAfterAKill", ownFolderMayOnlyBeRead, ownFolderMayBeWritten, true, true},
    {"AnotherAccountsFolder", anotherAccountsFolder, AsAnotherAccount::own},
    {"AnotherAccountsFolderAfterAKill", anotherAccountsFolder, AsAnotherAccount::own, true},
    {"AnotherAccountsFolderThroughALink", anotherAccountsFolder, AsAnotherAccount::own, true, true},
    {"OwnFile", fileMayOnlyBeRead, fileMayBeWritten},
    {"OwnFileAfterAKill", fileMayOnlyBeRead, fileMayBeWritten, true},
    {"AnotherAccountsFile", anotherAccountsFile, AsAnotherAccount::own},
    {"AnotherAccountsLogBesideTheFile", anotherAccountsLog, AsAnotherAccount::own, true},
};

class RecordsOfAnAccount : public RecordsOnFile, public testing::WithParamInterface<Form> {
protected:
    /// As the account, from the start to the end of a race and a battle; answers what home said of the records.
    std::string playAsTheAccount() {
        const AsAnotherAccount account;
        if (!account.fault().empty()) ADD_FAILURE() << account.fault();
        std::string notice = startAndPlay();
        quit();
        return notice;
    }

    /// Read from a copy: root would take in and remove what SQLite keeps beside the file, which is the account's to
    /// meet.
    Rows gamesOnFile(const fs::path& folder, const std::string& sql) {
        const TemporaryFolder copy;
        for (const std::string& name : kRecordFiles) {
            if (fs::exists(folder / name)) fs::copy_file(folder / name, copy / name);
        }
        return DatabaseFile(copy.path()).run(sql);
    }

    const Form& form = GetParam();
};

TEST_P(RecordsOfAnAccount, AreShownWhereItMayNotWriteAndStoredOnceItMay) {
    if (const AsAnotherAccount account; !account.fault().empty())
        GTEST_SKIP() << "This test cannot act as another account: " << account.fault();
    playRaceAfterProfile(form.isKilled);
    if (HasFatalFailure()) return;
    const fs::path folder = form.isLinked ? elsewhere.path() : data.path();
    if (form.isLinked) {
        linkRecordsElsewhere();
        AsAnotherAccount::own(data.path());
    }
    form.restrict(folder);
    if (HasFatalFailure()) return;

    constexpr auto kGames = "SELECT count(*) FROM record; SELECT count(*) FROM battle_record";
    EXPECT_EQ(playAsTheAccount(), kOnlyRead);
    EXPECT_EQ(gamesOnFile(folder, kGames), (Rows{"1", "0"}));

    form.release(folder);
    EXPECT_EQ(playAsTheAccount(), "");
    EXPECT_EQ(gamesOnFile(folder, kGames), (Rows{"2", "1"}));
    EXPECT_EQ(gamesOnFile(folder,
                          "SELECT count(DISTINCT game_round) FROM (SELECT game_round FROM record UNION ALL "
                          "SELECT game_round FROM battle_record)"),
              Rows{"3"});
}

INSTANTIATE_TEST_SUITE_P(, RecordsOfAnAccount, testing::ValuesIn(kForms), testing::PrintToStringParamName());

TEST_F(RecordsOnFile, ALockThatTheAccountMayNotOpenStopsTheStartWithWhatToDo) {
    if (const AsAnotherAccount account; !account.fault().empty())
        GTEST_SKIP() << "This test cannot act as another account: " << account.fault();
    playRaceAfterProfile(/*isKilled=*/false);
    AsAnotherAccount::own(data.path());
    // As a game of root's leaves it under a strict umask.
    const std::string lock = data / "vantor.lock";
    ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
    setMode(lock, fs::perms(0600));
    {
        const AsAnotherAccount account(AsAnotherAccount::Reading::ItsOwn);
        EXPECT_THAT([&] { launch(); },
                    testing::ThrowsMessage<engine::StartupError>(fmt::format(
                        "the data folder {0} cannot be locked: this account may not open {1}; remove {1}, and the "
                        "next start makes a new one",
                        data.path(), lock)));
        ASSERT_TRUE(fs::remove(lock));
    }
    {
        const AsAnotherAccount account;
        EXPECT_EQ(startAndPlay(), "");
        quit();
    }
    EXPECT_EQ(sql("SELECT count(*) FROM record; SELECT count(*) FROM battle_record"), (Rows{"2", "1"}));
}

/// Records that the game shows but may not write, and what makes them so.
struct ShownRecords {
    const char* name;
    void (*restrict)(const fs::path& folder);
    /// Played as the account "nobody", which root has given the folder.
    bool isAnAccounts = false;
    /// Whether the folder lets a picture to share be written.
    bool canShare = false;
};

void PrintTo(const ShownRecords& records, std::ostream* out) {
    *out << records.name;
}

/// The account's own folder that it may only read, though the folders of photos in it are still its to write.
void photoFoldersMayBeWritten(const fs::path& folder) {
    for (const char* photos : {"head_image", "head_image_crop"}) fs::create_directory(folder / photos);
    ownFolderMayOnlyBeRead(folder);
}

/// A write version above 2 makes SQLite treat the file as read-only, which permissions would not do for root.
void fileOfALaterVersion(const fs::path& folder) {
    std::string contents = readFile(folder / "vantor.db");
    contents.at(18) = 3;
    std::ofstream(folder / "vantor.db", std::ios::binary) << contents;
}

class UnwritableRecords : public RecordsOnFile, public testing::WithParamInterface<ShownRecords> {};

TEST_P(UnwritableRecords, HaveNoPhotoCropOrSettingsWrittenBesideThemButMayBeShared) {
    playRaceAfterProfile(/*isKilled=*/false);
    reachHome();
    const std::string picture = elsewhere / "holiday.png";
    fs::rename(writePicture("holiday.png", {64, 64}, kRed, kRed), picture);
    quit();
    data.write("settings.json", R"({"music": 0.5})");
    GetParam().restrict(data.path());
    if (HasFatalFailure()) return;
    std::optional<AsAnotherAccount> account;
    if (GetParam().isAnAccounts && !account.emplace().fault().empty())
        GTEST_SKIP() << "This test cannot act as another account: " << account->fault();

    EXPECT_EQ(startAndPlay(), kOnlyRead);
    // The battle's notice that it could not be saved follows it home.
    tap("options/options_ok.png");
    openNewForm();
    play("photo " + picture);
    tap(kPhotoButton);
    EXPECT_TRUE(shows("The records can only be read,\nso photos will not be saved."));
    // Should the form ask for a photo all the same, the host would store it and the crop page save it.
    if (shows(kAlbum)) {
        tap(kAlbum);
        wait(0.1);
        saveCrop();
    }
    // The picture to share is handed on, and kept by nothing, so it is written where it can be.
    const auto race = make<vantor::RecordModel>();
    race->id = 1;
    pushScene([&] { return vantor::RaceRecord::createScene(race); });
    tap("battle_detail/btn_top_share.png");
    wait(1);
    EXPECT_EQ(std::ranges::count(printed(), "message Share: Share Success"), GetParam().canShare ? 1 : 0);
    quit();
    account.reset();

    EXPECT_EQ(fs::exists(data / "ScreenShot.png"), GetParam().canShare);
    EXPECT_EQ(readFile(data / "settings.json"), R"({"music": 0.5})");
    for (const char* photos : {"head_image", "head_image_crop"}) {
        EXPECT_TRUE(!fs::exists(data / photos) || fs::is_empty(data / photos)) << photos;
    }
}

INSTANTIATE_TEST_SUITE_P(, UnwritableRecords,
                         testing::Values(ShownRecords{"AFolderWhosePhotoFoldersMayBeWritten", photoFoldersMayBeWritten,
                                                      true},
                                         ShownRecords{"AFileOfALaterVersion", fileOfALaterVersion, false, true}),
                         testing::PrintToStringParamName());

/// Runs a shell command, with its output; answers that output where it fails, and nothing where it works.
std::optional<std::string> failureOf(const std::string& command) {
    const TemporaryFolder output;
    const std::string log = output / "log";
    if (std::system(fmt::format("({}) >{} 2>&1", command, log).c_str()) == 0) return std::nullopt;
    const std::string said = readFile(log);
    return said.empty() ? "failed: " + command : said.substr(0, said.find_last_not_of('\n') + 1);
}

/// A small disk of a kind that players have, that a game fills.
struct SmallDisk {
    const char* name;
    /// Makes it in the image, with room, and mounts it at the folder; answers why it cannot, or nothing.
    std::optional<std::string> (*make)(const std::string& image, const std::string& folder);
    /// Shell lines that fill the disk at {0}, in its folder `fill`, up to the last few KiB or files.
    std::string fill;
    /// Whether `vantor.lock` is removed before it is filled, so that it cannot be made again.
    bool isLockLost = false;
    /// Whether the start finds no room for a file, so that home says so.
    bool isFullAtTheStart = false;
};

void PrintTo(const SmallDisk& disk, std::ostream* out) {
    *out << disk.name;
}

/// Shell lines that fill the folder `fill` with small files until none fits, and then remove this many of them.
std::string fillAndFree(std::string_view size, int freed) {
    return fmt::format(
        "i=0; while dd if=/dev/zero of={{0}}/fill/$i bs={} count=1 status=none 2>/dev/null; do i=$((i+1)); done; "
        "sync; "
        "for i in $(seq 1 {}); do rm -f {{0}}/fill/$i; done; sync",
        size, freed);
}

std::optional<std::string> makeBtrfs(const std::string& image, const std::string& folder) {
    if (geteuid() != 0) return "the tests do not run as root";
    if (const int unsharing = mountsOfOurOwn(); unsharing != 0) return std::strerror(unsharing);
    if (failureOf("command -v mkfs.btrfs")) return "mkfs.btrfs, which btrfs-progs installs, is not on PATH";
    // Its smallest size; the loop device goes with the mount.
    return failureOf(fmt::format("truncate -s 110M {0} && mkfs.btrfs -q {0} && mount -o loop {0} {1}", image, folder));
}

std::optional<std::string> makeBtrfsWithAQuota(const std::string& image, const std::string& folder) {
    if (auto fault = makeBtrfs(image, folder)) return fault;
    return failureOf(fmt::format("btrfs quota enable {0} && btrfs qgroup limit 4M {0}", folder));
}

std::optional<std::string> makeTmpfs(const std::string& /*image*/, const std::string& folder) {
    if (geteuid() != 0) return "the tests do not run as root";
    if (const int unsharing = mountsOfOurOwn(); unsharing != 0) return std::strerror(unsharing);
    if (mount("vantor", folder.c_str(), "tmpfs", 0, "size=8m,nr_inodes=200") != 0) return std::strerror(errno);
    return std::nullopt;
}

const SmallDisk kSmallDisks[]{
    // 64 KiB left: the copy-on-write disk has no room for a page that is written again.
    {"BtrfsNearlyFull", makeBtrfs,
     // The last write of a whole MiB fails, and leaves room for a few small files.
     "dd if=/dev/zero of={0}/fill/big bs=1M status=none 2>/dev/null; sync; " + fillAndFree("4096", 16)},
    // 128 KiB left below the limit, which the file system counts in its own time.
    {"BtrfsNearItsQuota", makeBtrfsWithAQuota,
     "sync; btrfs quota rescan -w {0} >/dev/null; head -c $((4194304 - 131072 - $(btrfs qgroup show --raw {0} | awk "
     "'$1 == \"0/5\" {{print $2}}'))) /dev/zero >{0}/fill/big; sync"},
    {"TmpfsWithNoFreeInode", makeTmpfs, fillAndFree("1", 0), false, true},
    {"TmpfsWithNoFreeInodeForTheLock", makeTmpfs, fillAndFree("1", 0), true, true},
};

/// The game as a program of its own, headless, started in the folder with this data folder, played line by line from
/// its standard input, so that what it is told can follow from what it showed.
class GameProgram {
public:
    GameProgram(const std::string& folder, const std::string& data) {
        std::array<int, 2> input{};
        std::array<int, 2> output{};
        // A socket rather than a pipe for its input, so that a line sent after it has ended is no signal that ends the
        // test.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input.data()) != 0 ||
            pipe2(output.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category());
        const std::string command = fmt::format(
            "cd {} && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME=$PWD XDG_RUNTIME_DIR=$PWD {} --headless "
            "--data-dir {} 2>>log",
            folder, VANTOR_BUILD_DIR "/vantor", data);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::array<const char*, 4> words{"sh", "-c", command.c_str(), nullptr};
        const int spawning =
            posix_spawn(&pid_, "/bin/sh", &actions, nullptr, const_cast<char* const*>(words.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
        if (spawning != 0) throw std::system_error(spawning, std::generic_category());
    }
    ~GameProgram() { end(); }
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    /// Plays the lines, then answers what is shown: empty once the program has ended.
    std::string show(std::string_view lines) {
        const std::string script = fmt::format("{}\n dump\n", lines);
        if (input_ < 0 ||
            send(input_, script.data(), script.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(script.size()))
            return {};
        std::string shown;
        while (!shown.ends_with("\nend\n")) {
            pollfd reading{output_, POLLIN, 0};
            std::array<char, 4096> bytes{};
            const ssize_t count = poll(&reading, 1, 120'000) == 1 ? read(output_, bytes.data(), bytes.size()) : 0;
            if (count <= 0) return {};
            shown.append(bytes.data(), count);
        }
        return shown;
    }

    /// Ends its script, and answers how it ended as a shell says: 128 and the signal where it was killed.
    int end() {
        if (input_ >= 0) close(std::exchange(input_, -1));
        if (output_ >= 0) close(std::exchange(output_, -1));
        if (pid_ > 0) {
            int status = 0;
            waitpid(std::exchange(pid_, 0), &status, 0);
            status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        return status_;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    int status_ = -1;
};

/// The lines that play a game from home to its end, where it is stored, of drones 1 and 2 as guests.
constexpr auto kGameFromHome = R"(tap main_menu/btn_menu_start.png
                                  wait 2
                                  tap 1 1
                                  wait 2
                                  {}
                                  wait 2
                                  tap 1 1
                                  1 2
                                  116
                                  wait 2.1
                                  {}
                                  wait 1)";
const std::string kRaceFromHome = fmt::format(kGameFromHome, kRaceMode, "0x11 0x12\n wait 0.1\n 0x21\n 82");
const std::string kBattleFromHome = fmt::format(kGameFromHome, kBattleMode, "100\n 88");

/// As a dump shows it.
constexpr auto kDiskIsFull = R"(The disk is full,\nso games will not be saved.)";

class FullDisk : public testing::TestWithParam<SmallDisk> {
protected:
    void TearDown() override {
        if (isMounted) umount2(disk.c_str(), MNT_DETACH);
    }

    /// From the start to the end of a race and a battle, and out: answers what home said of the records, checks what
    /// the race and the battle said, that another program could read the records meanwhile, where it can make what
    /// it needs for that, and that the program ended as it should.
    std::string startAndPlay(bool isReadMeanwhile = true) {
        GameProgram game(folder.path(), disk / "data");
        const std::string home = game.show("wait 8");
        std::string notice;
        for (const std::string& line : linesOf(home)) {
            if (line.ends_with("will not be saved.")) notice = line.substr(line.find(' ') + 1);
        }
        if (!notice.empty()) game.show("tap options/options_ok.png");
        raceNotice = game.show(kRaceFromHome).find("text The race could not be saved.") != std::string::npos;
        if (isReadMeanwhile) {
            EXPECT_NO_THROW(DatabaseFile(disk / "data").run("SELECT count(*) FROM record"));
        }
        battleNotice = game.show("back\n wait 2\n" + kBattleFromHome).find("text The battle could not be saved.") !=
                       std::string::npos;
        EXPECT_EQ(game.end(), 0) << readFile(folder / "log");
        return notice;
    }

    /// The games on file, with the integrity check first; read from a copy, so that nothing is written on the disk.
    Rows gamesOnFile() {
        const TemporaryFolder copy;
        for (const char* name : {"vantor.db", "vantor.db-journal", "vantor.db-wal", "vantor.db-shm"}) {
            if (fs::exists(disk / "data" / name)) fs::copy_file(disk / "data" / name, copy / name);
        }
        return DatabaseFile(copy.path())
            .run("PRAGMA integrity_check; SELECT count(*) FROM record; SELECT count(*) FROM battle_record");
    }

    const SmallDisk& kind = GetParam();
    TemporaryFolder folder;
    fs::path disk = folder / "disk";
    bool isMounted = false;
    bool raceNotice = false;
    bool battleNotice = false;
};

TEST_P(FullDisk, EndsNoGameAndEachGameIsStoredWholeOrSaidNotToBeUntilTheNextStartWithRoom) {
    fs::create_directory(disk);
    if (const auto fault = kind.make(folder / "image", disk))
        GTEST_SKIP() << "No such disk can be made here: " << *fault;
    isMounted = true;
    EXPECT_EQ(startAndPlay(), "");
    ASSERT_EQ(gamesOnFile(), (Rows{"ok", "1", "1"}));

    if (kind.isLockLost) fs::remove(disk / "data/vantor.lock");
    fs::create_directory(disk / "fill");
    ASSERT_EQ(failureOf(fmt::format(fmt::runtime(kind.fill), disk.string())), std::nullopt);
    int races = 1;
    int battles = 1;
    // Twice: what the first start leaves on the full disk is for the next to meet.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(fmt::format("start {} on the full disk", start));
        const std::string notice = startAndPlay(/*isReadMeanwhile=*/!kind.isFullAtTheStart);
        if (kind.isFullAtTheStart) {
            EXPECT_EQ(notice, kDiskIsFull);
        } else {
            EXPECT_THAT(notice, testing::AnyOf("", kDiskIsFull));
        }
        // A game that is not stored says so, unless home said that none would be.
        races += notice.empty() && !raceNotice ? 1 : 0;
        battles += notice.empty() && !battleNotice ? 1 : 0;
        EXPECT_EQ(gamesOnFile(), (Rows{"ok", std::to_string(races), std::to_string(battles)}));
    }

    fs::remove_all(disk / "fill");
    sync();
    EXPECT_EQ(startAndPlay(), "");
    EXPECT_FALSE(raceNotice);
    EXPECT_FALSE(battleNotice);
    EXPECT_EQ(gamesOnFile(), (Rows{"ok", std::to_string(races + 1), std::to_string(battles + 1)}));
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::ValuesIn(kSmallDisks), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
