#include "Permission/Permission.h"

#include "AlertBox/AlertBox.h"
#include "BackgroundSlash/BackgroundSlash.h"
#include "Home/Home.h"
#include "Scene/Director.h"
#include "WaitingStatus/WaitingStatus.h"

namespace vantor {
namespace {

/// The seconds that the player has to read the notice before being asked.
constexpr double kReadingTime = 2;

}  // namespace

Permission::Permission() {
    initUI();
    addListener();
    setKeyboardEnabled(true);
    after(kReadingTime, [this] { callRequestPermission(); });
}

void Permission::initUI() {
    addCentered(*this, "notice/bg_notice.jpg");
    addChild(BackgroundSlash::createWithNonArrow());
    addCentered(*this, "notice/notice.png");
    backButton = TopRow(*this).addBackButton();
}

void Permission::addListener() {
    backButton->onClick(back);
}

void Permission::callRequestPermission() {
    Util::delegate = this;
    Util::requestPermission();
}

void Permission::didPermissionRequestDone(bool granted) {
    if (granted) {
        Director::instance().replaceScene(WaitingStatus::createScene());
    } else {
        addChild(AlertBox::create("This app requires access to your mic."));
    }
}

void Permission::back() {
    Config::playButtonSound();
    Director::instance().replaceScene(Home::createScene());
}

void Permission::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) back();
}

}  // namespace vantor
