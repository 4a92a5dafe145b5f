/*
 * Builds the page with its frame halves moved outward and its medal transparent, and then brings
 * them in. Ten frames after construction `runAnimation` slides the halves together, fades the
 * medal in and starts a repeating tick, which fills the ring to the player's percentage and then
 * ends itself. The back button and the Back key share one way out, to the scene below.
 */
#include "Achievement/Achievement.h"

#include <fmt/core.h>

#include "Common/Scenery.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

/// The ring fills by 50 percent a second.
constexpr double kFillInterval = 0.001;
constexpr float kFillStep = 0.05f;

Ref<Sprite> makePiece(std::string_view name) {
    return makeSprite(fmt::format("achievement_detail/achievement_detail_{}.png", name));
}

}  // namespace

// `model` is declared ahead of `targetPercentage`, which is computed from it, so the two members
// must keep their order.
Achievement::Achievement(const Ref<AchievementPlayerModel>& progress)
    : model(progress), targetPercentage(model->achievementModel->percentageOf(model->current_quantity)) {
    // This comes first, because `initData` gives a picture to the ring's sprite and `addListener`
    // hooks up the buttons, and both are made here.
    initUI();
    initData();
    addListener();
    setKeyboardEnabled(true);
    after(frames(10), [this] { runAnimation(); });
}

void Achievement::initUI() {
    addCommonBackdrop(*this);
    TopRow topRow(*this);
    backButton = topRow.addBackButton();
    shareButton = topRow.addShareButton();

    initMedal();
    initCaption();
    initFinishTime();
}

void Achievement::initMedal() {
    const float height = Config::centerY + S(130);
    // `runAnimation` later moves the halves inward, the left one by S(910) and the right one by
    // S(919), each plus one side margin.
    leftFrame = addChildAt(makePiece("icon_frame_l"), {S(-1116), height});
    rightFrame = addChildAt(makePiece("icon_frame_r"), {S(3859) + 2 * Config::leftRightMargin, height});

    iconFrame = makePiece("icon_frame");
    icon = makeSprite(fmt::format("achievement_detail/{}_l.png", model->achievementModel->icon));
    dimFrame = makePiece("frame_dim");
    // The sprite is still empty here; `initData` picks its picture by the achievement's grade.
    ringSprite = Sprite::create();
    ring = ProgressTimer::create(ringSprite, ProgressTimer::Type::Radial);
    ring->setReverseDirection(true);

    for (const Ref<Node>& layer : medal()) {
        addChildAt(layer, {Config::centerX, height - S(10)})->setOpacity(kTransparent);
    }
}

void Achievement::initCaption() {
    const float bottom = addChildAt(makePiece("title_frame2"), {Config::centerX, S(391)})->boundingBox().bottom();
    // Both lines are measured from the lower edge of the title frame. A line is placed by its left
    // end, so one that is 400 wide starts 200 left of the centre.
    const auto addLine = [&](const Ref<Layer>& line, float rise) {
        addChildAt(line, {Config::centerX - line->contentSize().width / 2, bottom + rise});
    };
    const AchievementModel& definition = *model->achievementModel;
    addLine(Config::generateCustomFont5(definition.title), S(64));
    addLine(Config::generateCustomFont6(fmt::format("- {}/{} -", model->current_quantity, definition.target)), S(250));
}

void Achievement::initFinishTime() {
    // The right end piece is joined on at the x where the row of tiles stops.
    const float barEnd = addTiles(*this, "common/title_frame_l.png", {0, S(1710)}, S(700));
    addChildAt(makeSprite("common/title_frame_r.png"), {barEnd, S(1710)}, Anchor::kBottomLeft);

    const auto label = Label::createWithTTF(model->finish_time, Config::font4WithItalic, S(100));
    label->setLineSpacing(S(-50));
    addChildAt(label, {screenLeft() + S(150), screenTop() - S(80)}, Anchor::kTopLeft);
}

void Achievement::initData() {
    const std::string_view grade = model->achievementModel->gradeName();
    setPicture(*ringSprite, fmt::format("achievement_detail/achievement_detail_frame_{}.png", grade));
}

void Achievement::addListener() {
    // `leave` plays the button sound itself, since the Back key calls it too, so this button is
    // hooked up without one.
    backButton->onClick(leave);
    onClickWithSound(*shareButton, [this] { sharing.start(); });
}

void Achievement::runAnimation() {
    const float height = leftFrame->position().y;
    leftFrame->run(moveTo(frames(16), {S(-206) + Config::leftRightMargin, height}));
    rightFrame->run(moveTo(frames(16), {S(2940) + Config::leftRightMargin, height}));
    // The medal starts to show halfway through the slide of 16 frames and is opaque at frame 18,
    // two frames after the halves have met.
    for (const Ref<Node>& layer : medal()) layer->run(sequence(delay(frames(8)), fadeIn(frames(10))));
    schedule<&Achievement::updateAnimationProgress>(kFillInterval, 0.6);
}

void Achievement::updateAnimationProgress() {
    // The ring stops at the first step that reaches the target, so it may end up to one step
    // beyond it. A target of 0 ends the schedule at the first tick.
    if (targetPercentage > ring->percentage()) {
        ring->setPercentage(ring->percentage() + kFillStep);
    } else {
        unschedule<&Achievement::updateAnimationProgress>();
    }
}

void Achievement::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) leave();
}

void Achievement::leave() {
    Config::playButtonSound();
    Director::instance().popScene();
}

}  // namespace vantor
