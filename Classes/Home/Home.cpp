/*
 * Builds the main menu and plays its entrance. Shared state is reset first, then the pictures and
 * buttons are made, and two timers bring in the logo and the menu. Start replaces this scene,
 * while the small buttons push their pages on top of it, so those pages can pop back to the same
 * menu. The page also registers itself for the results of sharing and shows them.
 */
#include "Home/Home.h"

#include "AlertBox/AlertBox.h"
#include "Core/Log.h"
#include "Help/Help.h"
#include "Info/Info.h"
#include "Media/Audio.h"
#include "Option/Option.h"
#include "Permission/Permission.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "SetupProfile/SetupProfile.h"
#include "Util/Util.h"
#include "WaitingStatus/WaitingStatus.h"

namespace vantor {
namespace {

/// Over the artwork.
constexpr int kFrontZOrder = 1;
/// Over the menu.
constexpr int kNoticeZOrder = 2;

// The returned textures are dropped: the calls are made for the cache, so that the crop page need
// not be the first to ask.
void preloadCropPage() {
    for (const auto* picture : {"profile/bg_profile_crop.png", "profile/btn_top_save.png"}) {
        TextureCache::instance().get(Config::returnPath(picture));
    }
}

// The margin is added in screen units, outside S. It counts twice at the logo's starting point and
// once where it comes to rest.
Vec2 logoPosition(float x, float margins) {
    return {screenLeft() + S(x) + margins * Config::leftRightMargin, S(1528)};
}

/// A button takes touches from the start, though it is not seen until the menu fades in.
Ref<Button> makeMenuButton(std::string_view name) {
    auto button = makeButton(fmt::format("main_menu/btn_menu_{}.png", name));
    button->setOpacity(kTransparent);
    return button;
}

}  // namespace

Home::Home() {
    VTRecorder::delegate = nullptr;
    Config::applyStoredVolumes();
    Config::setup();

    initUI();
    initDrone();
    initDroneAnimation();
    initPolyAnimation();
    addListener();
    sayIfGamesCannotBeSaved();
    // The logo moves from frame 15 to 27, overshooting to 1518 before it settles at 1576. The menu
    // fades in from frame 25 to 33, so the two overlap by two frames.
    after(frames(15), [this] { runLogoAnimation(); });
    after(frames(25), [this] { runMenuAnimation(); });

    logLine("current date time {}", Config::getCurrentDate());
    preloadCropPage();
    setKeyboardEnabled(true);
    // The listener is a private base, so this conversion is possible only inside the class.
    SocialKit::instance().setLoginListener(this);
}

void Home::initUI() {
    addCentered(*this, HomeArtwork::kBackground);
    logo = addChildAt(makeSprite("main_menu/logo.png"), logoPosition(3780, 2), kFrontZOrder);
    addMenu();
    polygons = CornerPolygons::addTo(*this);
}

void Home::addMenu() {
    startButton = addChildAt(makeMenuButton("start"), {Config::centerX + S(468), Config::origin.y + S(460)});
    // The order here is the order on the screen from left to right, and addListener relies on it
    // too.
    smallButtons = {makeMenuButton("help"), makeMenuButton("info"), makeMenuButton("option"),
                    makeMenuButton("profile")};

    Vec2 next{startButton->boundingBox().left(), Config::origin.y + S(228)};
    // Each button is anchored at its left edge, 122 units after the right edge of the one before;
    // the first lines up with the start button.
    for (const auto& button : smallButtons) {
        next.x = addChildAt(button, next, Anchor::kLeft, kFrontZOrder)->boundingBox().right() + S(122);
    }
}

void Home::addListener() {
    // The names are bound by position. If the array were filled in another order, this would still
    // compile and the buttons would open the wrong pages.
    const auto& [help, info, option, profile] = smallButtons;
    onClickWithSound(*startButton, enterStart);
    onClickWithSound(*help, enterHelp);
    onClickWithSound(*info, enterInfo);
    onClickWithSound(*option, enterOption);
    onClickWithSound(*profile, enterProfile);
}

void Home::sayIfGamesCannotBeSaved() {
    const std::string notice = Config::unsavedNotice("games");
    // Once a run: the file stays as it is until the next, and the menu comes back after every game.
    if (notice.empty() || std::exchange(Config::hasToldOfUnsavedGames, true)) return;
    addChild(AlertBox::create(notice), kNoticeZOrder);
}

void Home::runLogoAnimation() {
    logo->run(
        sequence(moveTo(frames(6), logoPosition(1518, 1)), delay(frames(1)), moveTo(frames(5), logoPosition(1576, 1))));
}

void Home::runMenuAnimation() {
    // The pulse is started from within the sequence, so it waits until the button has faded in.
    startButton->run(sequence(fadeIn(frames(8)), call([this] { runStartButtonAnimation(); })));
    for (const auto& button : smallButtons) button->run(fadeIn(frames(8)));
}

void Home::runStartButtonAnimation() {
    startButton->run(repeatForever(sequence(scaleTo(0.3, 1.1f), scaleTo(0.3, 0.99f))));
}

// The choice is made at the moment of the click, so a permission granted since the menu was built
// counts.
void Home::enterStart() {
    Director::instance().replaceScene(Util::getPermissionStatus() ? WaitingStatus::createScene()
                                                                  : Permission::createScene());
}

void Home::enterHelp() {
    Director::instance().pushScene(Help::createScene());
}

void Home::enterInfo() {
    Director::instance().pushScene(Info::createScene());
}

void Home::enterOption() {
    Director::instance().pushScene(Option::createScene());
}

void Home::enterProfile() {
    Director::instance().pushScene(SetupProfile::createScene());
}

void Home::onEnter() {
    Audio::instance().playMusic("sound/bg/bouncy-electronic-loop-driving_16bit 44hz MONO.mp3");
}

void Home::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) Director::instance().end();
}

// The base's handler is called by name, because this override would otherwise replace it.
void Home::onSharedSuccess(const std::string& message) {
    LoggingLoginListener::onSharedSuccess(message);
    showShareResult("Share Success");
}

void Home::onSharedFailed(const std::string& message) {
    LoggingLoginListener::onSharedFailed(message);
    showShareResult("Share Failed");
}

}  // namespace vantor
