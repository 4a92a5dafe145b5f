/*
 * Starts the built program as a process of its own and judges it by what a shell can see: exit
 * status, printed lines and the files it leaves. Program::run feeds it text through the file
 * "input", waits for it to end and refills output and log, so every run replaces the results of
 * the one before. WaitingGame instead keeps a process alive in the background, so that other runs
 * can meet a data folder in use. A test may point program at a copy in the temporary folder before
 * it calls run.
 */
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Render/Image.h"
#include "Support/DatabaseFile.h"
#include "Support/RunTool.h"
#include "Support/TemporaryFolder.h"

namespace testing_support {
namespace {

using namespace testing;

/// A headless game that has played a dump, and waits for more of its script until it is killed with this object.
class WaitingGame {
public:
    // Returns once the game has answered the dump, so it is past its start-up by then and holds
    // whatever it took there.
    WaitingGame(const TemporaryFolder& folder, const std::string& program, const std::string& arguments) {
        const std::string pipe = folder / "pipe";
        if (mkfifo(pipe.c_str(), S_IRWXU) != 0) throw std::runtime_error("cannot make " + pipe);
        // Held open for writing, the pipe promises more lines.
        script_ = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        // O_RDWR lets the open above return before there is a reader, and these five bytes wait in
        // the pipe until the game reads them.
        if (write(script_, "dump\n", 5) != 5) throw std::runtime_error("cannot write to " + pipe);

        // The shell tells its process id, and then becomes the program.
        output_ = popen(fmt::format("cd {} && echo $$ && exec {} --headless --script pipe {} 2>/dev/null",
                                    folder.path(), program, arguments)
                            .c_str(),
                        "re");
        // If the shell cannot enter the folder it echoes nothing, and stoi throws on the empty
        // line.
        id_ = std::stoi(readLine());
        // Stops at the dump's last line, or at the empty string if the program ended early. A
        // blank line still holds its newline and does not stop it.
        for (std::string line = readLine(); !line.empty() && line != "end\n";) line = readLine();
    }
    // The kill must come first: pclose waits for the process, which would itself go on waiting for
    // its script.
    ~WaitingGame() {
        kill(id_, SIGKILL);
        pclose(output_);
        close(script_);
    }
    // A copy would kill the same process and close the same handles a second time.
    WaitingGame(const WaitingGame&) = delete;
    WaitingGame& operator=(const WaitingGame&) = delete;

private:
    /// Empty once the program has ended.
    std::string readLine() {
        // fgets keeps the newline, and hands out a line of more than 1023 characters in pieces.
        std::array<char, 1024> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    int script_;
    std::FILE* output_;
    pid_t id_;
};

/// Runs the built program in a folder of its own, which is also its home, with no display.
class Program : public Test {
protected:
    // Gives the exit status, or -1 if the shell did not exit normally. The arguments stand last in
    // the command, and a shell handles redirections from left to right, so one among the arguments
    // overrides those written here; output or log is then an empty file.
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
    // The final dump has no newline after it and must still be played.
    ASSERT_EQ(run("--headless --size 640x480 --seed 7", "tap 1 1\nwait 2\nshot home.png\ndump"), 0);
    EXPECT_EQ(output.front(), "page Home");
    EXPECT_EQ(output.back(), "end");
    EXPECT_EQ(engine::Image::measure(folder / "home.png"), (engine::PixelSize{640, 480}));
    // Without --data-dir and XDG_DATA_HOME the data goes below HOME, which run sets to the folder.
    EXPECT_TRUE(std::filesystem::exists(folder / ".local/share/vantor/vantor.db"));
}

TEST_F(Program, TheBackKeyOnHomeEndsIt) {
    // The two lines after "back" must never be reached: the dump would print, and the unknown word
    // would change the status to 2.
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
    // Each case runs with an empty "input", which is therefore no WAV file, and no directory when
    // named as the data folder. Status 2 stands for bad arguments or the files they name, 1 for an
    // unusable data folder or display. "--listen input" without --headless shows that the
    // recording is read before a display is opened.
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
        // ElementsAre with a single matcher also demands that the log has exactly one line.
        EXPECT_THAT(log, ElementsAre(HasSubstr(message))) << arguments;
    }
}

TEST_F(Program, ADataFolderTakesOneGameAtATime) {
    // Optional, so that the test can end the first game midway.
    std::optional<WaitingGame> first(std::in_place, folder, program, "--data-dir data");
    // The second run asks for a display it cannot have, yet must complain of the folder, which is
    // thus checked first.
    for (const char* second : {"--headless --data-dir data", "--data-dir data"}) {
        EXPECT_EQ(run(second, "dump\n"), 1) << second;
        EXPECT_THAT(output, IsEmpty()) << second;
        EXPECT_THAT(log, ElementsAre("vantor: the data folder data is in use by another game")) << second;
    }

    // The kernel lets go of a killed game's folder.
    first.reset();
    // The destructor has waited for the killed process, so this run cannot start too early.
    EXPECT_EQ(run("--headless --data-dir data", "dump\n"), 0);
    EXPECT_THAT(output, Contains("end"));
}

TEST_F(Program, ALockThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    const std::string lock = folder / "data/vantor.lock";
    // In turn a pipe, a link to a device, a link to a regular file, and a directory with a file in
    // it. The third shows that the link itself is judged and not its target. The directory has to
    // stay last, because the final check reads its notes.
    const std::function<void()> makers[]{
        [&] { ASSERT_EQ(mkfifo(lock.c_str(), S_IRWXU), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", lock); },
        [&] { std::filesystem::create_symlink(folder.write("elsewhere", "mine"), lock); },
        [&] { folder.write("data/vantor.lock/notes", "mine"); },
    };
    for (const auto& make : makers) {
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directory(folder / "data");
        make();
        // symlink_status does not follow links, so a link replaced by a regular file would be
        // noticed.
        const auto before = std::filesystem::symlink_status(lock).type();
        EXPECT_EQ(run("--headless --data-dir data", "dump\n"), 1);
        EXPECT_THAT(output, IsEmpty());
        EXPECT_THAT(log,
                    ElementsAre("vantor: the data folder data cannot be locked: data/vantor.lock is no regular file"));
        EXPECT_EQ(std::filesystem::symlink_status(lock).type(), before);
    }
    EXPECT_EQ(readFile(folder / "elsewhere"), "mine");
    EXPECT_EQ(readFile(folder / "data/vantor.lock/notes"), "mine");
}

TEST_F(Program, AMissingAssetFailsAHeadlessRunAtItsEnd) {
    std::filesystem::copy_file(program, folder / "vantor");
    program = folder / "vantor";
    // The copy has no assets beside it. The script still plays through to its dump, and the
    // failure shows in the exit status.
    EXPECT_EQ(run("--headless", "tap 1 1\nwait 2\ndump\n"), 1);
    EXPECT_THAT(output, Contains("page Home"));
    EXPECT_THAT(log, Contains(StartsWith("Cannot load")));
}

TEST_F(Program, WhatALibraryPrintsStaysOutOfTheLog) {
    const std::string name = "images_iphone/main_menu/btn_menu_start.png";
    // cp -s makes links, so the image's link is removed first; writing through it would cut short
    // the file in the build folder.
    runTool("cd {} && cp {} . && cp -rs {}/assets/ assets && rm assets/{}", folder.path(), program, VANTOR_BUILD_DIR,
            name);
    folder.write("assets/" + name, readFile(VANTOR_BUILD_DIR "/assets/" + name).substr(0, 100));
    program = folder / "vantor";

    EXPECT_EQ(run("--headless", "tap 1 1\nwait 2\n"), 1);
    EXPECT_THAT(log, Contains(HasSubstr("png")).Times(1));
}

TEST_F(Program, AClosedOutputIsNotTakenForAnotherFile) {
    // Descriptor 1 is closed at the start, and the system gives a newly opened file the lowest
    // free number. Unless the program guards against that, its dump could land in a file it opened
    // for something else.
    EXPECT_EQ(run("--headless <>input >&-", "dump\n"), 0);
    EXPECT_EQ(readFile(folder / "input"), "dump\n");
}

TEST_F(Program, AReaderThatGoesAwayCostsNoRace) {
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    // With no reader left, a write to the pipe fails and raises SIGPIPE, which by default ends the
    // process.
    close(pipeEnds[0]);
    folder.write("race.script", readFile(VANTOR_SOURCE_DIR "/Examples/race.script") + "dump\n");
    // The shell inherits the write end, as pipe does not mark it close-on-exec. Both streams go
    // there, so the record in the database is the proof that the race was played.
    EXPECT_EQ(run(fmt::format("--headless --script race.script >&{0} 2>&{0}", pipeEnds[1])), 0);
    close(pipeEnds[1]);
    EXPECT_THAT(DatabaseFile(folder / ".local/share/vantor").run("SELECT game_round FROM record"), ElementsAre("1"));
}

TEST_F(Program, ItAnswersHelpAndVersionAndExportsTheNativeEntries) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(output, Contains(HasSubstr("--listen FILE.wav")));
    EXPECT_EQ(run("--version"), 0);
    EXPECT_THAT(output, ElementsAre(MatchesRegex("Vantor [0-9.]+")));

    // Reads the dynamic symbol table, so the entries must be exported and not merely linked in.
    runTool("nm --dynamic --defined-only {} >{}", program, folder / "symbols");
    EXPECT_THAT(linesOf(readFile(folder / "symbols")), Contains(HasSubstr("DelegateAndroid_")).Times(3));
}

}  // namespace
}  // namespace testing_support
