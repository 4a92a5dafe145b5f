/*
 * Runs the real host around a page that writes what it is told into `Heard`, which the tests read.
 * `probe` puts the page in place, `listen` also starts the recorder, and `ask` sends a request
 * through the page. The environment and the recordings that a launch needs are prepared here, so
 * they are set before the first call that launches the game.
 */
#include "Host/HostTest.h"

#include <cstdlib>

#include "Support/RunTool.h"

namespace testing_support {

ProbePage::ProbePage(Heard& heard) : heard_(heard) {
    vantor::ImagePicker::delegate = this;
    vantor::Util::delegate = this;
    SocialKit::instance().setShareListener(this);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

ProbePage::~ProbePage() {
    vantor::Util::delegate = nullptr;
    SocialKit::instance().setShareListener(nullptr);
}

void ProbePage::getCMD(int code) {
    // Ends the game without recording the code, so 0 does not appear in `commands`.
    if (code == 0) return Director::instance().end();
    heard_.commands.push_back(code);
    heard_.commandTimes.push_back(toSeconds(Director::instance().now()));
}

bool ProbePage::onTouchBegan(const Touch& touch) {
    heard_.touches.push_back(touch.location);
    return true;
}

HostTest::~HostTest() {
    // Comes first, while `heard`, to which the page holds a reference, still exists and the
    // environment is the one the game ran in.
    quit();
    for (const auto& [name, value] : environmentBefore_) {
        value ? setenv(name.c_str(), value->c_str(), /*replace=*/1) : unsetenv(name.c_str());
    }
}

ProbePage& HostTest::probe() {
    if (pageName() != "ProbePage") replaceScene([this] { return Scene::create(make<ProbePage>(heard)); });
    return page<ProbePage>();
}

ProbePage& HostTest::listen() {
    probe().listenToStation();
    return probe();
}

void HostTest::ask(const std::function<void()>& request) {
    probe();
    const auto answers = [this] { return heard.photos.size() + heard.permissions.size() + heard.shareStates.size(); };
    // Counts within the delivery, right before and after the request, so an answer that comes
    // later does not fail the check.
    deliver([&] {
        const auto before = answers();
        request();
        EXPECT_EQ(answers(), before);
    });
}

void HostTest::useWindow() {
    options.runtime.headless = false;
    options.runtime.windowSize = {320, 240};
    setEnvironment("SDL_VIDEODRIVER", "offscreen");
    setEnvironment("SDL_AUDIODRIVER", "dummy");
}

void HostTest::setEnvironment(const std::string& name, const std::string& value) {
    const char* before = std::getenv(name.c_str());
    // `emplace` keeps the first value when a name is set twice: after "dummy" and then "disk", the
    // value from before the test is restored.
    environmentBefore_.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name.c_str(), value.c_str(), /*replace=*/1);
}

std::string HostTest::recordingOf(const std::map<double, int>& codesByTime) {
    std::string inputs;
    for (const auto& [time, code] : codesByTime) {
        const std::string burst = data / fmt::format("burst-{}.wav", time);
        // Three bytes: a fixed one, the code and its complement. For 84 they are \245\124\253,
        // each in three octal digits.
        runTool(R"(printf '\245\{:03o}\{:03o}' | minimodem --tx -8 -R 48000 -M 18600 -S 17400 -f {} 300)", code,
                255 - code, burst);
        // The delay in samples also names the stream: 0.5 s gives 24000 and the label [24000s],
        // which the loop below repeats as an input of the mix.
        inputs += fmt::format("amovie={0},adelay={1:.0f}S[{1:.0f}s];", burst, time * 48000);
    }
    for (const auto& [time, code] : codesByTime) inputs += fmt::format("[{:.0f}s]", time * 48000);

    std::string path = data / "station.wav";
    runTool("ffmpeg -v error -y -filter_complex '{}amix={}:normalize=0,apad=pad_dur=0.1' {}", inputs,
            codesByTime.size(), path);
    return path;
}

}  // namespace testing_support
