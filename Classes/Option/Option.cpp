#include "Option/Option.h"

#include "Common/Scenery.h"
#include "Core/Log.h"
#include "Core/Settings.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

/// Letter pictures stand on their position, so they are placed this far below the middle of their frame.
constexpr float kLabelDrop = 80;

void leave() {
    Config::playButtonSound();
    Director::instance().popScene();
}

}  // namespace

Option::Option() {
    initUI();
    addListener();
    setKeyboardEnabled(true);
}

void Option::initUI() {
    addCommonBackdrop(*this);
    okButton = TopRow(*this).addButton("options/options_ok.png");
    addPageTitle(*this, "Options");
    initVolume(sfx, "SFX", Config::centerY + S(124));
    initVolume(music, "Music", Config::centerY - S(360));
}

void Option::initVolume(Volume& volume, std::string_view caption, float y) {
    addChildAt(makeSprite("options/options_frame.png"), {Config::centerX, y});
    volume.slider = addChildAt(Slider::create(Config::returnPath("options/options_bar_null.png"),
                                              Config::returnPath("options/options_bar_full.png"),
                                              Config::returnPath("options/options_dot.png")),
                               {Config::centerX + S(50), y});
    addChildAt(Config::generateCustomFont9(caption), {Config::centerX - S(900), y - S(kLabelDrop)});

    // Rounded, because 0.53 and 0.59 are a hair less than that in single precision.
    const auto percent = static_cast<int>(std::lround(Config::storedVolume(volume.key) * 100));
    changePercent(volume, percent);
    volume.slider->setPercent(percent);
}

void Option::addListener() {
    okButton->onClick(leave);
    for (Volume* volume : {&sfx, &music}) volume->slider->setEventCallback([this, volume] { onSliderEvent(*volume); });
}

void Option::onSliderEvent(Volume& volume) {
    const int percent = volume.slider->percent();
    logLine("数値 {}", percent);
    logLine("percent 数値:{}", percent);

    const auto level = static_cast<float>(percent / 100.0);
    Settings::instance().setFloat(volume.key, level);
    (Audio::instance().*volume.apply)(level);
    changePercent(volume, percent);
}

void Option::changePercent(Volume& volume, int percent) {
    if (volume.percentLabel) volume.percentLabel->removeFromParent();
    volume.percentLabel = addChildAt(Config::generateCustomFont9(fmt::format("{}%", percent)),
                                     {Config::centerX + S(750), volume.slider->position().y - S(kLabelDrop)});
}

void Option::onEnter() {
    Config::playOtherPageBG();
}

void Option::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) leave();
}

}  // namespace vantor
