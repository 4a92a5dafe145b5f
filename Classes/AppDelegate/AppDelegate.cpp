/*
 * Takes the game through its life. The launch opens the database, sets up the screen and the
 * social kit, and runs the first scene last, when all of these are ready. Going to the background
 * stops the animation, and coming back starts it again and looks at the microphone permission once
 * more.
 */
#include "AppDelegate/AppDelegate.h"

#include "Config/Config.h"
#include "Database/Database.h"
#include "Permission/Permission.h"
#include "Platform/SocialKit.h"
#include "Platform/Window.h"
#include "Scene/Director.h"
#include "VideoPlayerSceneLayer/VideoPlayerSceneLayer.h"

namespace vantor {
namespace {

void openDatabase() {
    Database& database = Database::getIntance();
    database.initDB();
    database.createTables();
    Config::hasToldOfUnsavedGames = false;
}

void setUpScreen() {
    Config::dividedScale = 2;
    Config::designResolutionSize = {1366, 1024};
    Config::unSeeWidth = 1818;
    Config::filepathImage = "images_iphone";

    // A window that is open already is kept, and just gets the settings below.
    if (!Window::instance().isOpen()) Window::instance().open("Vantor");
    Director::instance().setAnimationInterval(frames(1));
    Director::instance().setFixedHeightResolution(Config::designResolutionSize);
}

/// The microphone may have been granted in the device's settings while the app was away.
void recheckPermission() {
    const Scene* scene = Director::instance().runningScene();
    if (scene == nullptr) return;
    // The page is looked for among the scene's direct children; the cast gives null for those of
    // other types. Only a granted permission is passed on, so without one the page stays as it is.
    for (const auto& child : scene->children()) {
        auto* page = dynamic_cast<Permission*>(child.get());
        if (page != nullptr && Util::getPermissionStatus()) page->didPermissionRequestDone(true);
    }
}

}  // namespace

// The contestants and the recorder are static and would outlive this object, so they are let go by
// hand, before the database closes.
AppDelegate::~AppDelegate() {
    Config::contestants.clear();
    Config::vtRecorder.reset();
    Database::getIntance().close();
}

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::applicationDidFinishLaunching() {
    openDatabase();
    setUpScreen();
    SocialKit::instance().initLogin();
    SocialKit::instance().initSharing();
    Director::instance().runWithScene(VideoPlayerSceneLayer::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    recheckPermission();
}

}  // namespace vantor
