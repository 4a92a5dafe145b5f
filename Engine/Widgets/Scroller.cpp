#include "Widgets/Scroller.h"

#include <algorithm>

#include "Scene/Director.h"
#include "Scene/Input.h"

namespace engine {
namespace {

/// A finger may stray this many points and still be tapping.
constexpr float kTapSlop = 12;
/// The share of a pull beyond an end that the content follows.
constexpr float kOverPullShare = 0.45f;
/// The speed at release is the finger's average over this long.
constexpr Duration kSpeedWindow = toDuration(0.1);

constexpr double kStep = frames(0.5);
constexpr auto kStepSeconds = static_cast<float>(kStep);
constexpr float kFriction = 2.8f;  // per second
constexpr float kSpring = 14;      // radians per second

// In points a second.
constexpr float kTopSpeed = 6000;
constexpr float kRestingSpeed = 12;
/// A touch on content that moves faster than this only stops it.
constexpr float kCatchingSpeed = 120;

}  // namespace

Scroller::Scroller(Size size, Vec2 forward) : forward_(forward) {
    setAnchor(Anchor::kBottomLeft);
    Node::setContentSize(size);
}

void Scroller::setOffset(float offset) {
    offset_ = offset;
    onScrolled();
}

float Scroller::withinRange(float offset) const {
    return std::clamp(offset, 0.0f, std::max(range(), 0.0f));
}

bool Scroller::onChildTouchBegan(const Touch& touch) {
    if (!onTouchBegan(touch)) return false;
    press_.isChilds = true;
    return true;
}

void Scroller::onPress(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Began) return grab(touch);
    if (event == TouchEvent::Moved) return follow(touch);
    letGo(touch, event == TouchEvent::Ended);
}

void Scroller::grab(const Touch& touch) {
    const float inside = withinRange(offset_);
    press_ = {.startOffset = inside + (offset_ - inside) / kOverPullShare};
    sample(touch);
    if (std::abs(velocity_) > kCatchingSpeed) startDrag(touch);
    stopMoving();
}

void Scroller::startDrag(const Touch& touch) {
    press_.isDrag = true;
    Input::instance().takeOver(touch, *this);
}

void Scroller::follow(const Touch& touch) {
    sample(touch);
    if (!press_.isDrag && (touch.location - touch.startLocation).length() > kTapSlop) startDrag(touch);
    if (!press_.isDrag) return;

    stopMoving();
    const float pulled = press_.startOffset + fingerTravel();
    const float inside = withinRange(pulled);
    setOffset(inside + (pulled - inside) * kOverPullShare);
}

void Scroller::letGo(const Touch& touch, bool isEnded) {
    sample(touch);
    const Sample first = press_.recent.front();
    const Sample last = press_.recent.back();
    const auto seconds = static_cast<float>(toSeconds(last.time - first.time));
    const float velocity = press_.isDrag && seconds > 0 ? (last.travel - first.travel) / seconds : 0;

    // A child that was tapped may just have sent the content somewhere.
    if (!glide_) onRelease(std::clamp(velocity, -kTopSpeed, kTopSpeed));
    if (isEnded && !press_.isDrag && !press_.isChilds) onTap(touch.location);
}

void Scroller::sample(const Touch& touch) {
    const Vec2 moved = fromScene(touch.location) - fromScene(touch.startLocation);
    const Duration now = Director::instance().now();
    press_.recent.push_back({now, moved.x * forward_.x + moved.y * forward_.y});
    // After a slow frame the moves all come at one moment, and only the sample before them can tell their speed.
    while (now - press_.recent.front().time > kSpeedWindow && press_.recent[1].time < now) press_.recent.pop_front();
}

void Scroller::glideTo(float offset, double seconds) {
    stopMoving();
    glide_ = {offset_, withinRange(offset), std::max(toDuration(seconds), toDuration(kStep))};
    schedule<&Scroller::stepGlide>(kStep);
}

void Scroller::stepGlide() {
    Glide& glide = *glide_;
    glide.elapsed = std::min(glide.elapsed + toDuration(kStep), glide.length);
    const auto left = static_cast<float>(1 - toSeconds(glide.elapsed) / toSeconds(glide.length));
    const float next = glide.to + (glide.from - glide.to) * left * left * left;

    velocity_ = (next - offset_) / kStepSeconds;
    if (glide.elapsed == glide.length) stopMoving();
    setOffset(next);
}

void Scroller::coast(float velocity) {
    stopMoving();
    if (velocity == 0 && offset_ == withinRange(offset_)) return;
    velocity_ = velocity;
    schedule<&Scroller::stepCoast>(kStep);
}

void Scroller::stepCoast() {
    const float inside = withinRange(offset_);
    const float beyond = offset_ - inside;
    float next = 0;
    if (beyond == 0) {
        velocity_ *= std::exp(-kFriction * kStepSeconds);
        next = offset_ + velocity_ * kStepSeconds;
    } else {
        // A critically damped spring, which comes home without swinging past.
        const float decay = std::exp(-kSpring * kStepSeconds);
        const float drive = (velocity_ + kSpring * beyond) * kStepSeconds;
        velocity_ = (velocity_ - kSpring * drive) * decay;
        next = inside + (beyond + drive) * decay;
    }

    if (std::abs(velocity_) < kRestingSpeed && std::abs(next - withinRange(next)) < 1) {
        stopMoving();
        next = withinRange(std::round(next));
    }
    setOffset(next);
}

void Scroller::stopMoving() {
    unschedule<&Scroller::stepGlide>();
    unschedule<&Scroller::stepCoast>();
    glide_.reset();
    velocity_ = 0;
}

}  // namespace engine
