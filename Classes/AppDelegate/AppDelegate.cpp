#include "AppDelegate/AppDelegate.h"

#include "Config/Config.h"
#include "Database/Database.h"
#include "Platform/SocialKit.h"
#include "Platform/Window.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

void openDatabase() {
    Database& database = Database::getIntance();
    database.initDB();
    database.createPlayerTable();
    database.createAchievementPlayerRelationTable();
    database.createRecordTable();
    database.createRaceRecordPlayerRelationTable();
    database.createBattleRecordTable();
    database.createBattleRecordPlayerRelationTable();
}

void setUpScreen() {
    Config::dividedScale = 2;
    Config::designResolutionSize = {1366, 1024};
    Config::unSeeWidth = 1818;
    Config::filepathImage = "images_iphone";

    if (!Window::instance().isOpen()) Window::instance().open("Vantor");
    Director::instance().setAnimationInterval(frames(1));
    Director::instance().setFixedHeightResolution(Config::designResolutionSize);
}

}  // namespace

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
    Config::setup();
    Director::instance().runWithScene(Scene::create(Layer::create()));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
}

}  // namespace vantor
