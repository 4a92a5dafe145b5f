#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Render/Image.h"
#include "Support/RunTool.h"
#include "Support/TemporaryFolder.h"

namespace testing_support {
namespace {

using namespace testing;

/// Runs the built program in a folder of its own, which is also its home, with no display.
class Program : public Test {
protected:
    int run(const std::string& arguments, const std::string& input = "") {
        folder.write("input", input);
        const int how = std::system(
            fmt::format("cd {} && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME=$PWD XDG_RUNTIME_DIR=$PWD "
                        "{} <input >output 2>log {}",
                        folder.path(), program, arguments)
                .c_str());
        output = linesOf(readFile(folder / "output"));
        log = linesOf(readFile(folder / "log"));
        return WIFEXITED(how) ? WEXITSTATUS(how) : -1;
    }

    TemporaryFolder folder;
    std::string program = VANTOR_BUILD_DIR "/vantor";
    std::vector<std::string> output;
    std::vector<std::string> log;
};

TEST_F(Program, AHeadlessRunPlaysItsInputAndEnds) {
    ASSERT_EQ(run("--headless --size 640x480 --seed 7", "tap 1 1\nwait 2\nshot home.png\ndump"), 0);
    EXPECT_EQ(output.front(), "page Home");
    EXPECT_EQ(output.back(), "end");
    EXPECT_EQ(engine::Image::measure(folder / "home.png"), (engine::PixelSize{640, 480}));
    EXPECT_TRUE(std::filesystem::exists(folder / ".local/share/vantor/vantor.db"));
}

TEST_F(Program, TheBackKeyOnHomeEndsIt) {
    EXPECT_EQ(run("--headless", "tap 1 1\nwait 2\nback\ndump\nnonsense\n"), 0);
    EXPECT_THAT(output, IsEmpty());
}

TEST_F(Program, ABadScriptLineEndsItInItsTurn) {
    folder.write("race.txt", "\uFEFFdump\r\n\r\nfly\r\ndump\r\n");
    EXPECT_EQ(run("--headless --script race.txt"), 2);
    EXPECT_THAT(output, Contains("end").Times(1));
    EXPECT_EQ(log.back(), "race.txt:3: unknown word \"fly\"");
}

TEST_F(Program, WhatKeepsItFromStartingIsSaidInOneLine) {
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"--fly", 2, "--fly"},
        {"race.txt", 2, "race.txt"},
        {"--size", 2, "--size"},
        {"--size 640", 2, "expected WxH"},
        {"--size 0x480", 2, "expected WxH"},
        {"--size 99999x480", 2, "expected WxH"},
        {"--seed -1", 2, "--seed"},
        {"--data-dir ''", 2, "--data-dir"},
        {"--script missing.txt", 2, "missing.txt: No such file"},
        {"--script .", 2, "Is a directory"},
        {"--headless --listen input", 2, "cannot read input as a WAV file"},
        {"--listen input", 2, "cannot read input as a WAV file"},
        {"--headless --data-dir input/data", 1, "cannot write to the data folder"},
        {"--headless --data-dir input", 1, "cannot write to the data folder input: Not a directory"},
        {"", 1, "cannot open a display"},
    };
    for (const auto& [arguments, status, message] : cases) {
        EXPECT_EQ(run(arguments), status) << arguments;
        EXPECT_THAT(log, ElementsAre(HasSubstr(message))) << arguments;
    }
}

TEST_F(Program, AMissingAssetFailsAHeadlessRunAtItsEnd) {
    std::filesystem::copy_file(program, folder / "vantor");
    program = folder / "vantor";
    EXPECT_EQ(run("--headless", "tap 1 1\nwait 2\ndump\n"), 1);
    EXPECT_THAT(output, Contains("page Home"));
    EXPECT_THAT(log, Contains(StartsWith("Cannot load")));
}

TEST_F(Program, WhatALibraryPrintsStaysOutOfTheLog) {
    const std::string name = "images_iphone/main_menu/btn_menu_start.png";
    runTool("cd {} && cp {} . && cp -rs {}/assets/ assets && rm assets/{}", folder.path(), program, VANTOR_BUILD_DIR,
            name);
    folder.write("assets/" + name, readFile(VANTOR_BUILD_DIR "/assets/" + name).substr(0, 100));
    program = folder / "vantor";

    EXPECT_EQ(run("--headless", "tap 1 1\nwait 2\n"), 1);
    EXPECT_THAT(log, Contains(HasSubstr("png")).Times(1));
}

TEST_F(Program, AClosedOutputIsNotTakenForAnotherFile) {
    EXPECT_EQ(run("--headless <>input >&-", "dump\n"), 0);
    EXPECT_EQ(readFile(folder / "input"), "dump\n");
}

TEST_F(Program, ItAnswersHelpAndVersionAndExportsTheNativeEntries) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(output, Contains(HasSubstr("--listen FILE.wav")));
    EXPECT_EQ(run("--version"), 0);
    EXPECT_THAT(output, ElementsAre(MatchesRegex("Vantor [0-9.]+")));

    runTool("nm --dynamic --defined-only {} >{}", program, folder / "symbols");
    EXPECT_THAT(linesOf(readFile(folder / "symbols")), Contains(HasSubstr("DelegateAndroid_")).Times(3));
}

}  // namespace
}  // namespace testing_support
