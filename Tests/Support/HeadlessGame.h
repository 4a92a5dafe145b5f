#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Script/Screen.h"
#include "Script/ScriptPlayer.h"
#include "Support/CapturedLog.h"
#include "Support/TemporaryFolder.h"
#include "VTRecorder/Station.h"

namespace testing_support {

using namespace engine;

/// The whole game in the real host, headless, with a data folder and a log of its own.
///
/// The game is launched by the first call that needs it; until then `options` may be changed and `data` filled, as in
/// `data.write("settings.json", R"({"music": 0.5})")`. What cannot be done, such as a tap on nothing, throws.
class HeadlessGame {
public:
    using Names = std::vector<std::string>;

    static constexpr PixelSize kNarrowScreen{1024, 768};
    static constexpr PixelSize kWideScreen{1280, 720};

    HeadlessGame();

    // The program

    /// Does nothing when the game runs already. Needed only before the game's own classes are used directly.
    void launch();
    /// Ends the program, if it runs. The data folder stays.
    void quit();
    void restart();
    bool hasEnded();
    /// In this run or in an earlier one.
    bool hasMetBrokenAsset() const;
    host::Activity& activity();

    /// Calls into the game as an event would, and lets what the call asked for take effect.
    void deliver(const std::function<void()>& call);
    /// Takes a short cut to a page: `replaceScene([] { return Racing::createScene(114); })`.
    void replaceScene(const std::function<Ref<Scene>()>& createScene);
    void pushScene(const std::function<Ref<Scene>()>& createScene);

    // What the station and the player do

    /// Script lines, one or many.
    void play(const std::string& lines);
    void send(const std::vector<int>& commands);
    void wait(double seconds);
    void tap(Vec2 point);
    /// The top-most picture or text of this name; pictures are named from the picture folder.
    void tap(const std::string& name);
    void drag(Vec2 from, Vec2 to, double seconds);
    void type(const std::string& text);
    void back();

    // The way to a game. Each step takes the earlier ones that are still to be taken, and closes its page's overlay.

    /// Skips the intro, and waits until the menu is there.
    void reachHome();
    void reachWaiting();
    /// The mode is `Station::kRaceMode` or `Station::kBattleMode`; these drones report in.
    void reachCheckIn(int mode, const std::vector<int>& drones = {});
    /// Starts a game of guests. No time passes after the start command.
    void startGame(int mode, const std::vector<int>& drones, int startCode = vantor::Station::kStartIn1);

    // What the player sees and hears

    std::string pageName();
    template <class Page>
    Page& page() {
        launch();
        if (auto* found = dynamic_cast<Page*>(host::runningPage())) return *found;
        throw std::runtime_error("the running page is " + pageName());
    }

    /// In drawing order. Texts are as the labels hold them, with real line breaks.
    Names texts();
    Names pictures();
    bool shows(const std::string& name);
    /// Of the top-most picture or text of this name.
    Rect boxOf(const std::string& name);
    /// Of every picture or text of this name, in drawing order.
    std::vector<Rect> boxesOf(const std::string& name);

    /// The files of the effects that are sounding, in the order they began.
    Names soundingEffects();
    /// How often the button sound has been played.
    long buttonSounds() const { return log.count("play sound MULTIMEDIA - EVENT NOTIFICATION 08"); }
    std::string music();
    float musicVolume();
    /// Every line so far: `message TITLE: TEXT`, `open URL` and those of dumps.
    Names printed() const;

    TemporaryFolder data;
    CapturedLog log;
    /// For the next launch. The window is `kWideScreen` and the seed is fixed.
    host::Options options;

private:
    std::vector<Shown> survey();
    void closeOverlay();

    std::ostringstream output_;
    std::unique_ptr<host::Activity> activity_;
    std::unique_ptr<host::ScriptPlayer> player_;
    bool hadMetBrokenAsset_ = false;
};

}  // namespace testing_support
