/*
 * Turns rolls of seeded dice into commands, touches, keys and waits for a headless game. Each call
 * of act takes either the next event of the planned errand or a whim drawn by weight, and the same
 * whims also serve as steps of errands. A new errand is planned when the old one runs out or the
 * page is no longer the one it was planned for. The order of the rolls is part of a run: one roll
 * more or less changes everything that follows under the same seed.
 */
#include "WholeGame/Monkey.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "Render/Image.h"
#include "Widgets/Widget.h"

namespace testing_support {
namespace {

using namespace vantor::Station;
using namespace std::string_view_literals;

/// Of the game's shapes and beyond them.
constexpr std::array<PixelSize, 4> kWindows{{{720, 540}, {864, 540}, {960, 540}, {720, 900}}};
constexpr std::array<PixelSize, 4> kPhotos{{{64, 48}, {1, 1}, {3, 700}, {700, 3}}};

// The sv suffix matters for the text with a zero byte, which would end there as a plain C string.
// The bytes from \xff on are not valid UTF-8: 0xff never occurs in it, 0xc3 lacks its second byte,
// and the last sequence is cut short.
constexpr std::array kTexts{"Ada"sv,
                            "ada"sv,
                            " "sv,
                            "O'Neil"sv,
                            "single_quote"sv,
                            "'); DROP TABLE player; --"sv,
                            "%s%n{}{0"sv,
                            "../../x"sv,
                            "無人機競賽無人機競賽無人機"sv,
                            "🚁e\u0301"sv,
                            "\xff\xc3(\xe2\x82"sv,
                            "a\0b\n\t"sv,
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"sv,
                            "Your Name..."sv};

// A hidden node ends the descent, so widgets below it are left out even if they are visible
// themselves. The boxes are in scene coordinates, as taps need them.
void collectWidgetBoxes(const Node& node, std::vector<Rect>& boxes) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const Widget*>(&node)) boxes.push_back(node.toScene().apply(node.contentBox()));
    for (const auto& child : node.children()) collectWidgetBoxes(*child, boxes);
}

}  // namespace

// The options have to be set before the launch. The dice and the game share the seed, so one
// number repeats both.
Monkey::Monkey(HeadlessGame& game, int seed) : game_(game), dice_(seed) {
    game.options.runtime.seed = seed;
    game.options.runtime.windowSize = dice_.pick(kWindows);
    game.options.runtime.decodesAhead = false;
    game.launch();

    // The first file is never written, and the second holds nothing but the PNG signature.
    photos_ = {game.data / "missing.png", game.data.write("damaged.png", "\x89PNG\r\n\x1a\n")};
    for (const PixelSize size : kPhotos) {
        Image(size).savePng(photos_.emplace_back(game.data / fmt::format("{}x{}.png", size.width, size.height)));
    }
}

void Monkey::act() {
    // An ended game is started first, because the planners ask for its page and some whims need a
    // running one.
    if (game_.hasEnded()) game_.restart();
    if (errand_.empty() || game_.pageName() != errandPage_) planErrand();
    // A whim leaves the errand as it is, to be resumed by a later call if the page is still the
    // same.
    if (dice_.oneIn(whimOdds_)) return followWhim();

    // There is an event to take, as every planner queues at least one.
    const auto event = std::move(errand_.front());
    errand_.pop_front();
    event();
}

void Monkey::followWhim() {
    // The weights add up to 1015, so a restart comes about once in 1015 whims.
    static constexpr std::pair<void (Monkey::*)(), int> kWeights[]{
        {&Monkey::sendKnownCommand, 120}, {&Monkey::sendAnyCommand, 80}, {&Monkey::tapWidget, 90},
        {&Monkey::tapAnything, 90},       {&Monkey::dragAnything, 40},   {&Monkey::pressFinger, 110},
        {&Monkey::moveFinger, 110},       {&Monkey::liftFinger, 130},    {&Monkey::turnWheel, 40},
        {&Monkey::typeAnything, 30},      {&Monkey::pressEditKey, 30},   {&Monkey::pressBack, 20},
        {&Monkey::waitBriefly, 100},      {&Monkey::waitLong, 2},        {&Monkey::visitBackground, 8},
        {&Monkey::changePermission, 6},   {&Monkey::preparePhoto, 6},    {&Monkey::drawFrame, 2},
        {&Monkey::restartGame, 1}};
    const auto add = [](int sum, const auto& entry) { return sum + entry.second; };

    // The roll starts at 1 and is at most the sum, so it reaches zero or less by the last entry. A
    // roll of 205 falls to 85, then 5, then -85, and picks tapWidget, which owns the rolls from
    // 201 to 290.
    int roll = dice_.between(1, std::accumulate(std::begin(kWeights), std::end(kWeights), 0, add));
    for (const auto& [whim, weight] : kWeights) {
        if ((roll -= weight) <= 0) return (this->*whim)();
    }
}

// One of four kinds of command with equal odds, whatever the page. All candidates are rolled for,
// whichever is picked, so the number of rolls stays the same.
void Monkey::sendKnownCommand() {
    const int drone = dice_.between(kFirstDrone, kLastDrone);
    game_.send({dice_.pick(std::array{drone, crossing(drone, dice_.between(0, kLaps)),
                                      dice_.between(kForcedEnd, kSyncEnd), dice_.between(hit(0), kStartIn1)})});
}

void Monkey::sendAnyCommand() {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    const int byte = dice_.between(0, 255);
    // With a byte of 5 the candidates include -5 and 261, which would pass for 5 if only its low
    // eight bits were kept.
    game_.send({dice_.pick(
        std::array{byte, -byte, byte + 256, kLowest + byte, kHighest - byte, dice_.between(kLowest, kHighest)})});
}

void Monkey::tapWidget() {
    std::vector<Rect> boxes;
    collectWidgetBoxes(*host::runningPage(), boxes);
    if (!boxes.empty()) game_.tap(placeIn(dice_.pick(boxes)));
}

void Monkey::tapAnything() {
    game_.tap(anyPlace());
}

void Monkey::dragAnything() {
    // Rolled in separate statements, since C++ leaves the order of a call's arguments open and the
    // seed must give the same drag everywhere.
    const Vec2 from = anyPlace();
    const Vec2 to = anyPlace();
    game_.drag(from, to, dice_.between(0, 3) / 10.0);
}

// Nothing checks whether the finger is already down. Likewise a finger may be moved or lifted
// without having been pressed.
void Monkey::pressFinger() {
    const int finger = dice_.between(0, kFingers - 1);
    Input::instance().touchBegan(finger, fingers_[finger] = anyPlace());
}

void Monkey::moveFinger() {
    const int finger = dice_.between(0, kFingers - 1);
    // Onto another finger too, which leaves a pinch with no length.
    fingers_[finger] = dice_.oneIn(4) ? dice_.pick(fingers_) : anyPlace();
    Input::instance().touchMoved(finger, fingers_[finger]);
}

void Monkey::liftFinger() {
    const int finger = dice_.between(0, kFingers - 1);
    if (dice_.oneIn(8)) return Input::instance().touchCancelled(finger);
    Input::instance().touchEnded(finger, fingers_[finger]);
}

void Monkey::turnWheel() {
    // The 5 stands twice so that half of the turns are small.
    const int most = dice_.pick(std::array{5, 5, 300, 2000});
    const Vec2 place = anyPlace();
    Input::instance().wheelTurned(place, static_cast<float>(dice_.between(-most, most)));
}

void Monkey::typeAnything() {
    Input::instance().typeText(dice_.pick(kTexts));
}

void Monkey::pressEditKey() {
    Input::instance().pressEditKey(static_cast<EditKey>(dice_.between(0, static_cast<int>(EditKey::Return))));
}

void Monkey::pressBack() {
    // At home the key ends the game, and starting it again is slow.
    if (game_.pageName() != "Home" || dice_.oneIn(8)) game_.back();
}

void Monkey::waitBriefly() {
    const int mostMilliseconds = dice_.pick(std::array{10, 100, 1000, 3000});
    game_.wait(dice_.between(0, mostMilliseconds) / 1000.0);
}

void Monkey::waitLong() {
    constexpr int kBeyondEveryTimeLimit = 370;
    game_.wait(dice_.oneIn(8) ? kBeyondEveryTimeLimit : dice_.between(5, 20));
}

// The whim in between may itself be a visit to the background, or may end the game, which then
// must not be called back to the foreground.
void Monkey::visitBackground() {
    game_.play("background");
    followWhim();
    if (!game_.hasEnded()) game_.play("foreground");
}

void Monkey::changePermission() {
    game_.play(dice_.oneIn(3) ? "permission denied" : "permission granted");
}

void Monkey::preparePhoto() {
    game_.activity().photoPicker().prepare(dice_.pick(photos_));
}

void Monkey::drawFrame() {
    Director::instance().drawFrame();
}

void Monkey::restartGame() {
    game_.restart();
}

/// On something that is shown, on a widget, or anywhere on the screen and a little beyond it.
Vec2 Monkey::anyPlace() {
    const Size screen = Director::instance().visibleSize();
    // The screen with a margin of 50 on each side is always in the list, so there is a box to pick
    // even when nothing else is shown.
    std::vector<Rect> boxes{{{-50, -50}, {screen.width + 100, screen.height + 100}}};
    const int kind = dice_.between(0, 2);
    if (kind == 1) collectWidgetBoxes(*host::runningPage(), boxes);
    if (kind == 2) std::ranges::transform(surveyRunningScene(), std::back_inserter(boxes), &Shown::box);
    return placeIn(dice_.pick(boxes));
}

Vec2 Monkey::placeIn(const Rect& box) {
    // Whole hundredths of the length, both edges included: a roll of 25 on a width of 200 gives
    // 50.
    const auto along = [this](float length) { return length * static_cast<float>(dice_.between(0, 100)) / 100; };
    const Vec2 place = box.origin + Vec2{along(box.size.width), along(box.size.height)};
    // A photo can be pinched to any size, but a finger stays near the screen.
    constexpr float kReach = 3000;
    return {std::clamp(place.x, -kReach, kReach), std::clamp(place.y, -kReach, kReach)};
}

}  // namespace testing_support
