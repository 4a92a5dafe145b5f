/*
 * Checks how the host answers a game's calls for permission, sharing, login, web addresses,
 * message boxes and the photo album. HostServices makes the calls through ask() or deliver() and
 * compares what arrives in `heard`, in the log and on disk. DesktopPrograms does the same in a
 * window, where outside programs do the work: install() decides what such a program prints and how
 * it exits, argumentsOf() shows what it was given, and playUntil() keeps the game going until the
 * answer is there.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Host/HostTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using vantor::Util;
using enum ShareState;

class HostServices : public HostTest {
protected:
    void share(const std::string& image, SharePlatform platform = SharePlatform::UserChooses) {
        ask([&] { SocialKit::instance().share({"My Record", "Vantor", image, "https://example.com/", platform}); });
    }

    // A directory is listed in no fixed order, so callers must compare the result without regard
    // to order.
    static Names contentsOfFilesIn(const std::string& folder) {
        Names contents;
        for (const auto& file : fs::directory_iterator(folder)) contents.push_back(readFile(file.path()));
        return contents;
    }

    // Must agree with what share() passes: its second text, its first, then the link, a line each.
    static constexpr auto kNote = "Vantor\nMy Record\nhttps://example.com/\n";
};

TEST_F(HostServices, ThePermissionIsWhatTheScriptSaysForThisRunOnly) {
    ask(Util::requestPermission);
    play("permission denied");
    EXPECT_FALSE(Util::getPermissionStatus());
    ask(Util::requestPermission);
    // The first request came before the script's denial and was granted; the second came after it.
    EXPECT_THAT(heard.permissions, ElementsAre(true, false));

    quit();
    useWindow();
    launch();
    EXPECT_FALSE(Util::getPermissionStatus());
}

TEST_F(HostServices, EachShareIsSavedWithItsTextAndLink) {
    data.write("sdcard/screenshot.png", "first");
    // The picture lies in the data folder's `sdcard`, but is named here by a path on the phone's
    // card, which the host has to map.
    share("/mnt/sdcard/screenshot.png");
    EXPECT_THAT(heard.shareStates, ElementsAre(PanelShown, PanelSelected, Begin, Success));
    share(data.write("ScreenShot.png", "second"));
    // Two pictures and two notes: the second share must not overwrite the files of the first.
    EXPECT_THAT(contentsOfFilesIn(data / "shared"), UnorderedElementsAre("first", "second", kNote, kNote));
}

TEST_F(HostServices, AShareThatDidNotHappenFails) {
    const std::string image = data.write("ScreenShot.png", "picture");
    share(data / "missing.png");
    share(image, SharePlatform::Facebook);
    // The picture itself is good, as is the platform, so the third failure can only come from the
    // folder.
    data.write("shared", "a file where the folder should be");
    share(image);
    EXPECT_THAT(heard.shareStates, AllOf(Contains(Fail).Times(3), Not(Contains(Success))));
}

TEST_F(HostServices, ALoginFailsWithAReason) {
    reachHome();
    deliver([] { SocialKit::instance().login(); });
    EXPECT_EQ(log.count("onLogin there is no social account"), 1);
    EXPECT_FALSE(SocialKit::instance().isLoggedIn());
}

/// The windowed host, with shell scripts in the place of the desktop's programs.
class DesktopPrograms : public HostServices {
protected:
    // With PATH reduced to this one folder, a program exists only once a test has installed it,
    // and the scripts must make do with what the shell has built in.
    DesktopPrograms() {
        useWindow();
        setEnvironment("PATH", data / "bin");
        setEnvironment("HOME", data.path());
        setEnvironment("XDG_CONFIG_HOME", "");
    }

    /// The program writes its arguments, a line each, to a file of its name, and then runs `script`.
    void install(const std::string& program, const std::string& script) {
        // The redirection empties the file at each start, so it tells of the latest call alone. It
        // lies beside `bin`, not in it, and so does not overwrite the script of the same name.
        const auto text = fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" >{}\n{}\n", data / program, script);
        fs::permissions(data.write("bin/" + program, text), fs::perms::owner_all);
    }

    Names argumentsOf(const std::string& program) const { return linesOf(readFile(data / program)); }

    /// Other programs take real time.
    void playUntil(const std::function<bool()>& isDone) {
        using namespace std::chrono;
        // A failed assertion leaves only this function, so after 30 seconds the caller goes on
        // with whatever it has.
        for (const auto deadline = steady_clock::now() + 30s; !isDone(); std::this_thread::yield()) {
            ASSERT_LT(steady_clock::now(), deadline);
            wait(0.05);
        }
    }

    // The list is cleared first so that its last state belongs to this share. share() must have
    // reported a state by the time it returns, because back() needs one.
    ShareState outcomeOfShare() {
        heard.shareStates.clear();
        share(data.write("ScreenShot.png", "picture"));
        // States such as PanelShown are steps on the way; only these three end a share.
        playUntil([this] { return Value(heard.shareStates.back(), AnyOf(Success, Fail, PanelCancelled)); });
        return heard.shareStates.back();
    }
};

TEST_F(DesktopPrograms, OnlyAYesGrantsThePermissionAndIsRemembered) {
    const auto request = [this] {
        heard.permissions.clear();
        ask(Util::requestPermission);
        playUntil([this] { return !heard.permissions.empty(); });
        return heard.permissions;
    };
    // Nothing is installed yet, and a question that cannot be put counts as a no.
    EXPECT_THAT(request(), ElementsAre(false));
    EXPECT_EQ(log.count("Cannot start zenity"), 1);
    install("zenity", "exit 1");
    EXPECT_THAT(request(), ElementsAre(false));
    restart();
    EXPECT_FALSE(Util::getPermissionStatus());

    // An earlier refusal, though remembered, must not stop the next request from asking again.
    install("zenity", "exit 0");
    EXPECT_THAT(request(), ElementsAre(true));
    restart();
    EXPECT_TRUE(Util::getPermissionStatus());
}

TEST_F(DesktopPrograms, OutsideTextIsNeverAnOptionOrMarkup) {
    install("zenity", "");
    install("xdg-open", "");
    ask([] {
        Desktop::instance().openUrl("--manual");
        Desktop::instance().openUrl("https://example.com/a b;$(c)");
        Desktop::instance().showMessageBox("--help <b>$(x)\xFF", "-t");
    });
    playUntil([this] { return !argumentsOf("zenity").empty() && !argumentsOf("xdg-open").empty(); });

    // Joined to `--title=` and `--text=`, a leading dash cannot start an option. `$(x)` arrives as
    // written, and the byte FF, which is not valid UTF-8, as the replacement character.
    EXPECT_THAT(argumentsOf("zenity"), IsSupersetOf({"--no-markup", "--title=-t", "--text=--help <b>$(x)\uFFFD"}));
    // The refused address never reached the program, and the accepted one came as a single
    // argument despite its space and semicolon.
    EXPECT_THAT(argumentsOf("xdg-open"), ElementsAre("https://example.com/a b;$(c)"));
    EXPECT_EQ(log.count("--manual is no web address"), 1);
}

TEST_F(DesktopPrograms, AProgramItStartsEndsAsUsualWhenItsReaderGoes) {
    // As the game's start does, so that it outlives the readers of its own output.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // A started program inherits ignored signals, so the script looks up its own mask in /proc and
    // writes it down.
    install("xdg-open",
            fmt::format("while read -r key mask; do [ $key = SigIgn: ] && echo $mask >{}; done </proc/$$/status",
                        data / "ignored"));
    ask([] { Desktop::instance().openUrl("https://example.com/"); });
    playUntil([this] { return !readFile(data / "ignored").empty(); });
    std::signal(SIGPIPE, previous);

    // The mask is hexadecimal, with signal n at bit n - 1: SIGPIPE is 13 on Linux, so an ignored
    // one would show as 1000.
    const auto ignored = std::stoull(readFile(data / "ignored"), nullptr, 16);
    EXPECT_EQ(ignored & (1ULL << (SIGPIPE - 1)), 0U);
}

TEST_F(DesktopPrograms, TheAlbumAnswersWithTheChosenFile) {
    launch();
    Image({3, 2}).savePng("my photo.png");
    install("zenity", fmt::format("echo '{}'", data / "my photo.png"));
    ask(vantor::ImagePicker::showPickerAlbum);
    playUntil([this] { return !heard.photos.empty(); });
    EXPECT_EQ(Image::measure(data / "head_image/" + heard.photos.at(0)), (PixelSize{3, 2}));
}

TEST_F(DesktopPrograms, TheSharePanelDoesWhatTheUserChooses) {
    // The folder is neither named in the usual way nor free of spaces, and `$HOME` in it has to be
    // expanded.
    data.write(".config/user-dirs.dirs", "# folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    install("zenity", "exit 1");
    EXPECT_EQ(outcomeOfShare(), PanelCancelled);

    // The printed choice counts here although the exit status is the same as for a cancelled
    // panel.
    install("zenity", "echo Send by Mail; exit 1");
    install("xdg-email", "exit 3");
    EXPECT_EQ(outcomeOfShare(), Fail);
    install("xdg-email", "exit 0");
    EXPECT_EQ(outcomeOfShare(), Success);
    EXPECT_THAT(argumentsOf("xdg-email"), ElementsAre("--utf8", "--subject", "Vantor", "--body", "My Record",
                                                      "https://example.com/", "--attach", data / "ScreenShot.png"));

    // Success without a printed choice means saving to the pictures folder.
    install("zenity", "exit 0");
    EXPECT_EQ(outcomeOfShare(), Success);
    // One pair only: the cancelled share and the mailed ones left nothing here.
    EXPECT_THAT(contentsOfFilesIn(data / "Meine Bilder"), UnorderedElementsAre("picture", kNote));
}

}  // namespace
}  // namespace testing_support
