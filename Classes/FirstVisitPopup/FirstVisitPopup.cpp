/*
 * Lays a half-transparent black layer with a help picture over a page and goes away on a tap. The
 * check box writes its state to Settings whenever it changes, and isTurnedOff reads the same key,
 * so a page can ask before it builds a popup. The two derived popups bring their own key and
 * picture.
 */
#include "FirstVisitPopup/FirstVisitPopup.h"

#include "Core/Log.h"
#include "Core/Settings.h"
#include "Widgets/CheckBox.h"

namespace vantor {

FirstVisitPopup::FirstVisitPopup(std::string key, std::string_view pictureName)
    : ColorLayer(kBlack.faded(127), Config::visibleSize),
      picture(addCentered(*this, pictureName)),
      key(std::move(key)) {
    setPosition({screenLeft(), 0});
    initUI();
    setTouchEnabled(true);
}

bool FirstVisitPopup::isTurnedOff(const std::string& key) {
    return Settings::instance().getBool(key, false);
}

void FirstVisitPopup::initUI() {
    const auto checkBox =
        CheckBox::create(Config::returnPath("popup/btn_radio.png"), Config::returnPath("popup/btn_radio_tick.png"));
    checkBox->setEventCallback([this](bool selected) { checkBoxCallback(selected); });
    addChildAt(checkBox, {Config::centerX - 174, S(150)});

    label = addChildAt(Label::createWithTTF("Do not show again", Config::font1, S(70)),
                       {checkBox->boundingBox().right() + S(300), S(150)});
}

void FirstVisitPopup::checkBoxCallback(bool selected) const {
    logLine("{}", selected ? "selected" : "unselected");
    Settings::instance().setBool(key, selected);
}

void FirstVisitPopup::onTouchEnded(const Touch& touch) {
    // A finger that was aimed at the check box and met its label must not close the overlay.
    if (isOnLabel(touch.startLocation) || isOnLabel(touch.location)) return;
    // Both ends of the touch have been checked by now. No member may be used after the removal,
    // since the parent may have held the last reference.
    removeFromParent();
    Config::playButtonSound();
}

WaitingStatusPopup::WaitingStatusPopup() : FirstVisitPopup(kKey, "help/help_quick_step_2.png") {}

CheckInPopup::CheckInPopup() : FirstVisitPopup(kKey, "help/help_quick_step_5.png") {
    // The lights are children of the picture, so their spots are counted in design units within it
    // and they move with it.
    for (const Vec2 spot : {Vec2{1115, 855}, {1060, 800}, {1172, 800}}) {
        picture->addChildAt(makeSprite("help/help_detail_light_red.png"), S(spot))->run(repeatForever(blink(2, 1)));
    }
}

}  // namespace vantor
