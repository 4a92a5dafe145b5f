/*
 * Makes itself the receiver of the station's codes, starts the recorder and waits. Of the codes
 * that arrive, only race mode and battle mode count: either one ends the listening and opens
 * check-in with that code. The back button and the back key lead home instead. Meanwhile a timer
 * animates the dots below the heading.
 */
#include "WaitingStatus/WaitingStatus.h"

#include "CheckIn/CheckIn.h"
#include "Common/Scenery.h"
#include "Core/Log.h"
#include "FirstVisitPopup/FirstVisitPopup.h"
#include "Home/Home.h"
#include "Scene/Director.h"
#include "VTRecorder/Station.h"

namespace vantor {
namespace {

constexpr double kDotInterval = 2.5;
constexpr std::size_t kMostDots = 3;

constexpr auto kHint =
    "Distance between the Station and your\n"
    "Smartphone/Tablet should be shorter than 50cm\n"
    "for stable signal reception";

}  // namespace

WaitingStatus::WaitingStatus() {
    freeMemory();
    listenToStation();
    initUI();
    addListener();
    addPopup();
    setKeyboardEnabled(true);
    schedule<&WaitingStatus::updateDots>(kDotInterval);
}

void WaitingStatus::getCMD(int code) {
    logLine("Waiting status geting cmd {}", code);
    if (code != Station::kRaceMode && code != Station::kBattleMode) return;
    // Cleared before check-in is created, so that a repeated announcement cannot open it twice and
    // a receiver set during its creation is not wiped out. The recorder is not stopped here.
    VTRecorder::delegate = nullptr;
    Director::instance().replaceScene(CheckIn::createScene(code));
}

void WaitingStatus::initUI() {
    addSlateBackdrop(*this);
    backButton = TopRow(*this).addBackButton();

    addText("WAITING", Config::font4, S(220), screenTop() - S(150), Anchor::kTop);
    addText(kHint, Config::font2, S(100), S(140), Anchor::kBottom)->setLineSpacing(-20);
    dotsLabel = addText("", Config::font4, S(220), screenTop() - S(300), Anchor::kTop);

    const Vec2 station{Config::centerX, Config::centerY - S(25)};
    addChildAt(makeSprite("wating_status/wating_status.png"), station);
    runSingalAnimation(*addStationSignal(*this, station));
}

Ref<Label> WaitingStatus::addText(std::string_view text, const char* font, float size, float y, Vec2 anchor) {
    auto label = addChildAt(Label::createWithTTF(text, font, size), {Config::centerX, y}, anchor);
    label->setColor(kBlack);
    label->setAlignment(Label::Alignment::Center);
    return label;
}

void WaitingStatus::addListener() {
    backButton->onClick(back);
}

void WaitingStatus::addPopup() {
    if (WaitingStatusPopup::isWanted()) addChild(WaitingStatusPopup::create());
}

void WaitingStatus::updateDots() {
    // The label shows 0, 1, 2 and 3 dots in turn. Showing three leaves dotCount at 4, which resets
    // it on the next call, so a round takes 4 * 2.5 = 10 seconds.
    if (dotCount > kMostDots) dotCount = 0;
    dotsLabel->setText(std::string(dotCount++, '.'));
}

void WaitingStatus::back() {
    freeMemory();
    Config::playButtonSound();
    Director::instance().replaceScene(Home::createScene());
}

void WaitingStatus::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) back();
}

}  // namespace vantor
