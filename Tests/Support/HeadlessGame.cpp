/*
 * Plays the game from a test by turning each action into script lines, and reads the outcome back
 * from the running scene, the director and the audio. Taps, drags, typing, commands and waits end
 * in play(), while texts, pictures and boxes come from survey(). Both launch the game if it isn't
 * running, so `options` and `data` have to be set before the first such call.
 */
#include "Support/HeadlessGame.h"

#include <fmt/format.h>

#include "Core/Text.h"

namespace testing_support {

// `data` is declared before `options` in the class, so the folder already exists when its path is
// read here.
HeadlessGame::HeadlessGame()
    : options{.runtime = {.assetDirectory = VANTOR_BUILD_DIR "/assets",
                          .writableDirectory = data.path(),
                          .windowSize = kWideScreen,
                          .headless = true,
                          .seed = 1}} {}

void HeadlessGame::launch() {
    if (activity_) return;
    activity_ = std::make_unique<host::Activity>(options, output_);
    player_ = std::make_unique<host::ScriptPlayer>(*activity_, "script");
}

void HeadlessGame::quit() {
    // Has to come before the reset, because the activity takes its own answer with it. An earlier
    // true is kept, so the flag covers every run of this object.
    hadMetBrokenAsset_ = hasMetBrokenAsset();
    // The player was built on the activity, so it goes first.
    player_.reset();
    activity_.reset();
}

// The new run gets `options` as they are now, and finds the data folder as the last run left it.
void HeadlessGame::restart() {
    quit();
    launch();
}

// After quit() this launches a new run and answers for that one, so ask while the old one is still
// there.
bool HeadlessGame::hasEnded() {
    launch();
    return Director::instance().hasEnded();
}

bool HeadlessGame::hasMetBrokenAsset() const {
    return hadMetBrokenAsset_ || (activity_ && activity_->hasMetBrokenAsset());
}

host::Activity& HeadlessGame::activity() {
    launch();
    return *activity_;
}

void HeadlessGame::deliver(const std::function<void()>& call) {
    launch();
    Director::instance().deliver(call);
    wait(0);
}

void HeadlessGame::replaceScene(const std::function<Ref<Scene>()>& createScene) {
    deliver([&] { Director::instance().replaceScene(createScene()); });
}

void HeadlessGame::pushScene(const std::function<Ref<Scene>()>& createScene) {
    deliver([&] { Director::instance().pushScene(createScene()); });
}

void HeadlessGame::play(const std::string& lines) {
    launch();
    for (const std::string& line : linesOf(lines)) player_->play(line);
}

void HeadlessGame::send(const std::vector<int>& commands) {
    // {1, 2} is played as the line "1 2". An empty list gives an empty text, which linesOf()
    // splits into no lines, so nothing is sent.
    play(fmt::format("{}", fmt::join(commands, " ")));
}

void HeadlessGame::wait(double seconds) {
    play(fmt::format("wait {}", seconds));
}

void HeadlessGame::tap(Vec2 point) {
    play(fmt::format("tap {} {}", point.x, point.y));
}

void HeadlessGame::tap(const std::string& name) {
    tap(boxOf(name).center());
}

void HeadlessGame::drag(Vec2 from, Vec2 to, double seconds) {
    play(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
}

void HeadlessGame::type(const std::string& text) {
    play("type " + text);
}

void HeadlessGame::back() {
    play("back");
}

void HeadlessGame::reachHome() {
    // Only the intro is tapped away. On another page this returns at once, so later steps can call
    // it freely.
    if (pageName() != "VideoPlayerSceneLayer") return;
    tap(Vec2{1, 1});
    wait(1.5);
}

void HeadlessGame::reachWaiting() {
    reachHome();
    // A page other than the home menu is left as it is, so the start button is not looked for
    // where it isn't shown.
    if (pageName() == "Home") tap("main_menu/btn_menu_start.png");
    closeOverlay();
}

void HeadlessGame::reachCheckIn(int mode, const std::vector<int>& drones) {
    reachWaiting();
    send({mode});
    closeOverlay();
    send(drones);
}

void HeadlessGame::startGame(int mode, const std::vector<int>& drones, int startCode) {
    reachCheckIn(mode, drones);
    send({startCode});
}

void HeadlessGame::closeOverlay() {
    // The overlay is known by this text alone. Without the check, the tap would land on the page
    // itself.
    if (shows("Do not show again")) tap(Vec2{1, 1});
}

std::string HeadlessGame::pageName() {
    launch();
    return host::runningPageName();
}

std::vector<Shown> HeadlessGame::survey() {
    launch();
    return surveyRunningScene();
}

HeadlessGame::Names HeadlessGame::texts() {
    Names texts;
    for (const Shown& shown : survey()) {
        if (shown.appearance.kind == Appearance::Kind::Text) texts.push_back(shown.appearance.name);
    }
    return texts;
}

HeadlessGame::Names HeadlessGame::pictures() {
    Names pictures;
    for (const Shown& shown : survey()) {
        if (shown.appearance.kind == Appearance::Kind::Picture) pictures.push_back(host::nameOf(shown.appearance));
    }
    return pictures;
}

bool HeadlessGame::shows(const std::string& name) {
    return !boxesOf(name).empty();
}

Rect HeadlessGame::boxOf(const std::string& name) {
    const auto boxes = boxesOf(name);
    if (boxes.empty()) throw std::runtime_error(fmt::format("\"{}\" is not shown on\n{}", name, host::dump()));
    // The survey is in drawing order, so the last match lies on top of the others.
    return boxes.back();
}

std::vector<Rect> HeadlessGame::boxesOf(const std::string& name) {
    std::vector<Rect> boxes;
    for (const Shown& shown : survey()) {
        if (host::nameOf(shown.appearance) == onOneLine(name)) boxes.push_back(shown.box);
    }
    return boxes;
}

HeadlessGame::Names HeadlessGame::soundingEffects() {
    launch();
    Names files;
    for (const auto& effect : Audio::instance().soundingEffects()) files.push_back(effect.file);
    return files;
}

std::string HeadlessGame::music() {
    launch();
    return Audio::instance().music();
}

float HeadlessGame::musicVolume() {
    launch();
    return Audio::instance().musicVolume();
}

HeadlessGame::Names HeadlessGame::printed() const {
    // The stream belongs to this object and not to the activity, so lines from before a quit() or
    // restart() are still here.
    return linesOf(output_.str());
}

}  // namespace testing_support
