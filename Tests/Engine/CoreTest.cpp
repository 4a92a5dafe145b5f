/*
 * Checks the engine's services below the scenes: text decoding, random numbers, the log, settings,
 * file replacement and sound. Most of the tests concern the settings file, which a Settings object
 * reads when it is made and writes back on each set. They put a file, link, pipe or folder in the
 * way, let the game store a value, and then look at what is on disk and in the log. A fresh
 * Settings object stands for the next start of the game. FileSizeLimit brings about the failed and
 * the interrupted writes.
 */
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Core/Text.h"
#include "Support/EngineTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// While it lives, no file grows past `bytes`. A write beyond fails as on a full disk, or, with the signal's own
/// action, ends the process part of the way through, as a kill would.
class FileSizeLimit {
public:
    // signal() returns the action that was set before, which the destructor puts back. With
    // SIG_IGN the process survives and the write fails with "File too large".
    explicit FileSizeLimit(rlim_t bytes, sighandler_t onExcess = SIG_IGN) : onExcess_(std::signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &original_);
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so lowering that would last for all later tests.
        const rlimit limit{bytes, original_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old action returns, so that action can never meet the small
    // limit.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &original_);
        std::signal(SIGXFSZ, onExcess_);
    }
    // A copy would restore the limit and the signal a second time, possibly in the middle of
    // another test.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    sighandler_t onExcess_;
    rlimit original_{};
};

std::vector<std::string> namesIn(const TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to be compared.
    std::ranges::sort(names);
    return names;
}

/// Begins to store a setting, and is killed before it is written whole.
void storeAndBeKilled() {
    // The default action of this signal writes a core file, which would be a leftover of its own.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Four bytes are too few for the setting, so the write is stopped after it has begun. Call
    // this only in a process that may die.
    const FileSizeLimit limit(4, SIG_DFL);
    Settings::instance().setInt("a", 5);
}

TEST(Utf8, ValidTextSurvivesAndEachBadByteBecomesAReplacement) {
    EXPECT_EQ(decodeUtf8("aé飛🚁"), U"aé飛🚁");
    EXPECT_EQ(encodeUtf8(U"aé飛🚁"), "aé飛🚁");

    // Cut off, a stray continuation, too long a form, a surrogate, beyond the last character.
    for (const std::string bad : {"\xE9\xA3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each byte of a bad sequence gives one replacement, so "\xE9\xA3" becomes two. The z
        // shows that decoding picks up again right behind it.
        EXPECT_EQ(decodeUtf8(bad + "z"), std::u32string(bad.size(), kReplacementCharacter) + U"z");
    }
}

TEST(RandomNumbers, ASeedFixesThemAndBothEndsOfTheRangeCome) {
    const auto draw = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [&] { return random.between(-1, 2); });
        return numbers;
    };
    const auto numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    // The set sorts the hundred numbers and drops repeats, which leaves the four values of the
    // range with both ends included.
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1, 2));
}

using Services = EngineTest;

TEST_F(Services, ALogMessageIsOneLineWhateverItHolds) {
    logLine("name {}\n", "%s{}\nforged\x1B");
    // The argument is not formatted again, its line break is written as a backslash and an n, and
    // the escape character becomes a question mark. The line break that ends the format adds no
    // empty line.
    EXPECT_THAT(log.lines(), ElementsAre("name %s{}\\nforged?"));
}

TEST_F(Services, SettingsSurviveARestart) {
    Settings::instance().setBool("hide", true);
    Settings::instance().setInt("count", 41);
    Settings::instance().setFloat("volume", 0.53f);

    // A new object has to read the file, whereas the shared instance could answer from memory.
    const Settings reopened;
    EXPECT_TRUE(reopened.getBool("hide", false));
    EXPECT_EQ(reopened.getInt("count", 0), 41);
    // The comparison is exact, so the number must be written with enough digits to give the same
    // float back.
    EXPECT_EQ(reopened.getFloat("volume", 0), 0.53f);
}

TEST_F(Services, DamagedSettingsReadAsTheDefaults) {
    // In turn: nothing, an object cut short, a list instead of an object, a value of the wrong
    // type, a null, and a number too large for a double.
    for (const auto* contents : {"", R"({"a": tr)", "[1]", R"({"a": "1"})", R"({"a": null})", R"({"a": 1e999})"}) {
        data.write("settings.json", contents);
        const Settings settings;
        EXPECT_TRUE(settings.getBool("a", true)) << contents;
        EXPECT_EQ(settings.getInt("a", 7), 7) << contents;
        EXPECT_EQ(settings.getFloat("a", 0.25f), 0.25f) << contents;
    }
    // This is 2^32 + 1, which would turn into 1 if it were cut down to 32 bits. The default of 7
    // shows that it is refused.
    data.write("settings.json", R"({"a": 4294967297})");
    EXPECT_EQ(Settings().getInt("a", 7), 7);
}

TEST_F(Services, OnlyAShallowRegularFileOfAtMostAMebibyteIsRead) {
    constexpr std::size_t kMebibyte = 1 << 20;
    // The object itself is the first level.
    const auto nested = [](int depth) {
        return fmt::format(R"({{"a": 5, "b": {}{}}})", std::string(depth - 1, '['), std::string(depth - 1, ']'));
    };
    // The text around the filling takes 17 characters, 15 before it and 2 after, so the file has
    // exactly the size asked for.
    const auto sized = [](std::size_t size) { return R"({"a": 5, "b": ")" + std::string(size - 17, 'x') + "\"}"; };
    const struct {
        std::string contents;
        const char* fault;
    } kCases[]{{nested(32), nullptr},
               {nested(33), "nests deeper than 32 levels"},
               {sized(kMebibyte), nullptr},
               {sized(kMebibyte + 1), "is larger than 1048576 bytes"},
               {"\xEF\xBB\xBF" + nested(2), nullptr}};
    // Each limit is tried at the last value allowed and the first one beyond. The last case begins
    // with a byte order mark, which must not count as damage.
    for (const auto& [contents, fault] : kCases) {
        data.write("settings.json", contents);
        const auto lines = log.lines().size();
        EXPECT_EQ(Settings().getInt("a", 7), fault ? 7 : 5) << contents.size();
        // A refused file costs one line in the log and a good one none.
        EXPECT_EQ(log.lines().size(), lines + (fault ? 1 : 0));
        if (fault) {
            EXPECT_EQ(log.lines().back(),
                      fmt::format("{} {}; using the default settings", data / "settings.json", fault));
        }
    }
}

TEST_F(Services, WritingSettingsBackGrowsAFileByNoMoreThanTheGamesOwnValues) {
    const auto storeOwnValues = [] {
        Settings settings;
        settings.setInt("racing_time", 12);
        settings.setFloat("music", 0.5f);
    };
    storeOwnValues();
    // A file with nothing but the game's two values sets the allowance for growth.
    const std::size_t own = readFile(data / "settings.json").size();

    // Indenting at depth, numbers that print longer than they were written, and a line for each of many members.
    std::string deepList = std::string(31, '[') + "1e15";
    // The 31 lists and the object around them make 32 levels, the deepest that is read. Spreading
    // these numbers over lines with indents, or writing 1E2 out in full, would multiply the size.
    for (int i = 0; i < 100; ++i) deepList += ",1E2,-0.0";
    deepList += std::string(31, ']');
    std::string manyMembers = "{";
    for (int i = 0; i < 1000; ++i) manyMembers += fmt::format(R"("k{}":0,)", i);
    // This overwrites the comma behind the last member and closes the object.
    manyMembers.back() = '}';
    const struct {
        std::string theirs;
        std::string keptAsWritten;
    } kCases[]{{R"({"deep":)" + deepList + "}", deepList},
               {manyMembers, R"("k999":0)"},
               {"{\n  \"name\":  \"\\u0041da\"\n}\n", R"("\u0041da")"}};
    for (const auto& [theirs, keptAsWritten] : kCases) {
        data.write("settings.json", theirs);
        storeOwnValues();
        const std::string written = readFile(data / "settings.json");
        EXPECT_LE(written.size(), theirs.size() + own) << theirs.substr(0, 40);
        EXPECT_THAT(written, HasSubstr(keptAsWritten));
        EXPECT_EQ(Settings().getInt("racing_time", 0), 12);
    }
    // A person's file with one member to a line stays so.
    EXPECT_THAT(linesOf(readFile(data / "settings.json")),
                ElementsAre("{", R"(  "music": 0.5,)", R"(  "name": "\u0041da",)", R"(  "racing_time": 12)", "}"));

    // A file that would grow too large to be read is better left as it is.
    const std::string full = data.write("settings.json", R"({"a": ")" + std::string((1 << 20) - 9, 'x') + "\"}");
    // The 9 characters around the filling make the file exactly 1 << 20 bytes long, so it can
    // still be read but has no room for another member.
    Settings().setInt("racing_time", 13);
    EXPECT_EQ(readFile(full).size(), 1 << 20);
    EXPECT_EQ(log.count("would be larger than 1048576 bytes"), 1);
}

TEST_F(Services, ADamagedFileIsKeptBeforeTheDefaultsFirstReplaceIt) {
    const TemporaryFolder elsewhere;
    // The control character behind the object is what makes this file damaged.
    const std::string theirs = elsewhere.write("theirs.json", "{\"a\": 5}\x01");
    // The damage is a comma before the closing brace in one case, and a link to a damaged file
    // elsewhere in the other.
    const std::function<void()> damages[]{[&] { data.write("settings.json", R"({"a": 5,})"); },
                                          [&] { std::filesystem::create_symlink(theirs, data / "settings.json"); }};
    for (const auto& damage : damages) {
        std::filesystem::remove(data / "settings.json");
        damage();
        const std::string damaged = readFile(data / "settings.json");
        Settings settings;
        settings.setInt("b", 6);
        // The second store must not move the now sound file over the copy that was kept.
        settings.setInt("b", 7);
        EXPECT_EQ(readFile(data / "settings.json.damaged"), damaged);
        // symlink_status looks at the link itself, so this shows that a regular file has taken its
        // place and the file it led to was not written.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / "settings.json")));
        EXPECT_EQ(Settings().getInt("b", 0), 7);
    }
    EXPECT_EQ(readFile(theirs), "{\"a\": 5}\x01");
    EXPECT_EQ(log.count(fmt::format("Kept {0} as {0}.damaged", data / "settings.json")), 2);

    // Sound settings are no reason to keep a copy.
    Settings().setInt("b", 8);
    EXPECT_EQ(readFile(data / "settings.json.damaged"), readFile(theirs));

    // What cannot be kept is not replaced either.
    std::filesystem::remove(data / "settings.json.damaged");
    // A folder that is not empty cannot be replaced by a rename, so the damaged file has nowhere
    // to go.
    data.write("settings.json.damaged/notes", "mine");
    data.write("settings.json", "{");
    Settings settings;
    settings.setInt("b", 9);
    settings.setInt("b", 10);
    EXPECT_EQ(readFile(data / "settings.json"), "{");
    // Two values were set, but the failure is logged once.
    EXPECT_EQ(log.count("Cannot move"), 1);
}

TEST_F(Services, SettingsThatLinkToAFileElsewhereAreWrittenThere) {
    const TemporaryFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.write("mine.json", R"({"a": 5})"), data / "settings.json");
    // A link to sound settings is followed and stays a link, unlike one that leads to a damaged
    // file.
    Settings().setInt("b", 6);
    EXPECT_TRUE(std::filesystem::is_symlink(data / "settings.json"));
    const Settings reopened;
    EXPECT_EQ(reopened.getInt("a", 0), 5);
    EXPECT_EQ(reopened.getInt("b", 0), 6);
}

TEST_F(Services, AFileThatCannotBeReplacedStaysAsItWas) {
    data.write("notes", "old");
    {
        // The limit is one byte short of "new", so the write fails at its end. The block lifts it
        // again before the results are read.
        const FileSizeLimit limit(2);
        EXPECT_FALSE(Files::instance().replaceFile("notes", "new"));
    }
    EXPECT_EQ(readFile(data / "notes"), "old");
    // The unfinished new version has been removed, and the lock file belongs to the running game.
    EXPECT_THAT(namesIn(data), ElementsAre("notes", "vantor.lock"));
    EXPECT_EQ(log.count("File too large"), 1);
}

TEST_F(Services, NothingAtTheNameOfANextVersionIsWrittenTo) {
    const TemporaryFolder elsewhere;
    const std::string theirs = elsewhere.write("theirs", "theirs");
    std::filesystem::create_symlink(theirs, data / "notes.new");
    ASSERT_EQ(mkfifo((data / "settings.json.new").c_str(), S_IRWXU), 0);
    // O_NONBLOCK lets the pipe be opened without a writer. With a reader in place, anything
    // written to it would get through and be noticed below.
    const int reader = open((data / "settings.json.new").c_str(), O_RDONLY | O_NONBLOCK);

    EXPECT_TRUE(Files::instance().replaceFile("notes", "new"));
    Settings().setInt("a", 5);
    EXPECT_EQ(readFile(theirs), "theirs");
    EXPECT_EQ(readFile(data / "notes"), "new");
    EXPECT_EQ(Settings().getInt("a", 0), 5);
    std::string received(8, '\0');
    // A result of 0 is the end of the stream: nothing was written and no writer has it open.
    EXPECT_EQ(read(reader, received.data(), received.size()), 0);
    close(reader);
    EXPECT_THAT(namesIn(data), ElementsAre("notes", "notes.new", "settings.json", "settings.json.new", "vantor.lock"));
}

TEST_F(Services, WhatAGameKilledWhileStoringLeftIsClearedAwayAtTheNextStore) {
    // The statement runs in a child process, so the signal ends that one and the test goes on to
    // look at what it left in the shared folder.
    EXPECT_EXIT(storeAndBeKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_THAT(namesIn(data), Contains(StartsWith("settings.json.")));
    // The game before may have had this one's process id, as every first process of a container has.
    data.write(fmt::format("settings.json.new-{}-0", getpid()), "{");
    // One store has to clear both leftovers, the dead process's and the one that bears this
    // process's id.
    Settings::instance().setInt("a", 6);
    EXPECT_THAT(namesIn(data), ElementsAre("settings.json", "vantor.lock"));
}

TEST_F(Services, ALinkOrAPipeIsWrittenThroughAndNotReplaced) {
    std::filesystem::create_symlink(data.write("notes", "old"), data / "link");
    EXPECT_TRUE(Files::instance().replaceFile("link", "new"));
    EXPECT_EQ(readFile(data / "notes"), "new");

    ASSERT_EQ(mkfifo((data / "pipe").c_str(), S_IRWXU), 0);
    // The reader comes first, because opening a pipe for writing waits or fails while nobody reads
    // from it.
    const int reader = open((data / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_TRUE(Files::instance().replaceFile("pipe", "new"));
    std::string received(8, '\0');
    // The buffer has room for 8 bytes, so the 3 received are the whole text with nothing added.
    EXPECT_EQ(read(reader, received.data(), received.size()), 3);
    close(reader);
}

TEST_F(Services, AnEffectSoundsForItsLengthAndALoopUntilItIsStopped) {
    Audio& audio = Audio::instance();
    const auto sounding = [&] {
        std::vector<EffectId> ids;
        for (const auto& effect : audio.soundingEffects()) ids.push_back(effect.id);
        return ids;
    };
    // A second holds kSampleRate samples for each channel, and their value of zero is silence.
    const std::vector<std::int16_t> oneSecond(Audio::kSampleRate * Audio::kChannels);
    const EffectId once = audio.playSamples("silence", oneSecond);
    const EffectId loop = audio.playEffect("sound/Station Hit A.mp3", /*loop=*/true);

    wait(0.99);
    EXPECT_THAT(sounding(), ElementsAre(once, loop));
    wait(60);
    // This effect ended long ago by itself. Stopping it again must do no harm and must not reach
    // the loop.
    audio.stopEffect(once);
    EXPECT_THAT(sounding(), ElementsAre(loop));
    audio.stopEffect(loop);
    EXPECT_THAT(sounding(), IsEmpty());
}

}  // namespace
}  // namespace testing_support
