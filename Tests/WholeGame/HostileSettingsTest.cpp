/*
 * Plants one unusable settings.json per parameter before the game is launched, then demands that
 * the game start on its defaults, say so in one log line and still store a race. The bytes are
 * read before the launch, since the game replaces them, and are compared with the copy it keeps. A
 * restart at the end checks that what was left on disk is accepted without a further word.
 */
#include <filesystem>
#include <functional>
#include <random>

#include <sys/stat.h>

#include "Support/RaceTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

/// A settings file that the game must not trust, made in a data folder.
struct HostileFile {
    const char* name;
    std::function<void(const TemporaryFolder&)> make;
    const char* fault;
    /// Whether it holds bytes of its own, which are kept before the defaults replace them.
    bool isKept;
};

void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

const HostileFile kHostileFiles[]{
    {"TooDeep",
     [](const TemporaryFolder& data) {
         // Some 200,000 bytes, well below the size limit, so the depth alone is at fault. A
         // counter of 41 that slipped through would show, because the test expects the race to be
         // number 1.
         data.write("settings.json",
                    R"({"racing_time": 41, "a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
     },
     "nests deeper than 32 levels", true},
    {"TooBig",
     [](const TemporaryFolder& data) {
         // The filling alone is 1 << 20 = 1048576 bytes, so the JSON around it takes the file over
         // the limit.
         data.write("settings.json", R"({"racing_time": 41, "a": ")" + std::string(1 << 20, ' ') + "\"}");
     },
     "is larger than 1048576 bytes", true},
    {"Pipe", [](const TemporaryFolder& data) { ASSERT_EQ(mkfifo((data / "settings.json").c_str(), S_IRWXU), 0); },
     "is no regular file", false},
    {"Device", [](const TemporaryFolder& data) { fs::create_symlink("/dev/zero", data / "settings.json"); },
     "is no regular file", false},
    {"Folder", [](const TemporaryFolder& data) { data.write("settings.json/notes", "mine"); }, "is a folder", false},
    {"Noise",
     [](const TemporaryFolder& data) {
         // The fixed seed gives the same noise on each run.
         std::minstd_rand random(13);
         std::string noise(4096, '\0');
         for (char& byte : noise) byte = static_cast<char>(random());
         data.write("settings.json", noise);
     },
     "is damaged", true},
};

class HostileSettings : public RaceTest, public testing::WithParamInterface<HostileFile> {
protected:
    // Keeps the log's order, so the last line here is the newest.
    Names linesOnSettings() const {
        Names lines = log.lines();
        std::erase_if(lines, [](const std::string& line) { return line.find("settings.json") == line.npos; });
        return lines;
    }

    const std::string path = data / "settings.json";
};

TEST_P(HostileSettings, TheGameStartsOnTheDefaultsAndStoresItsRace) {
    GetParam().make(data);
    // Only a regular file is read here: reading the pipe would block, and /dev/zero has no end.
    const std::string bytes = fs::is_regular_file(path) ? readFile(path) : "";
    launch();
    EXPECT_THAT(linesOnSettings(),
                ElementsAre(fmt::format("{} {}; using the default settings", path, GetParam().fault)));

    checkIn({1, 2});
    flyLaps({{1, {5, 5, 5}}, {2, {6, 6, 6}}});
    send({kEnd});
    EXPECT_THAT(database().run("SELECT game_round FROM record"), ElementsAre("1"));
    EXPECT_EQ(gameCounter(), 1);
    if (GetParam().isKept) {
        const std::string kept = readFile(path + ".damaged");
        // Compared outside the matcher so that a failure prints two sizes and not a megabyte of
        // text.
        EXPECT_TRUE(kept == bytes) << kept.size() << " bytes kept of " << bytes.size();
        EXPECT_EQ(linesOnSettings().back(), fmt::format("Kept {0} as {0}.damaged", path));
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")));
    }

    const std::size_t lines = linesOnSettings().size();
    restart();
    if (fs::is_directory(path)) {
        EXPECT_EQ(readFile(path + "/notes"), "mine");
    } else {
        // The status of the entry itself is asked for, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(gameCounter(), 1);
        EXPECT_EQ(linesOnSettings().size(), lines);
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileSettings, testing::ValuesIn(kHostileFiles), testing::PrintToStringParamName());

}  // namespace
}  // namespace testing_support
