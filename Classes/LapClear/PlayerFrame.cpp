/*
 * Lays out one contestant's card and holds its ways in and out. Photo, text and time sit on layers
 * of their own, whose resting place is zero, so that the card can move as a whole or break into
 * parts. Each reset puts the card at a starting point, and the matching animation moves it by the
 * opposite distance, so the reset has to come first.
 */
#include "LapClear/PlayerFrame.h"

#include "Common/PhotoWindow.h"
#include "Core/Log.h"

namespace vantor {
namespace {

constexpr auto kPhotoMask = "lap_clear/lap_clear_photo_mask.png";
constexpr int kNameBudget = 5;
constexpr float kPhotoScale = 65.0f / 64;

/// Where the parts of a card lie when it is broken apart.
constexpr Vec2 kPhotoApart{-342, -906};
constexpr Vec2 kInfoApart{138, 366};
constexpr Vec2 kOrnamentApart{-138, -342};
constexpr Vec2 kTimeApart{468, 0};

Vec2 offScreenRight() {
    return {S(2982) + Config::leftRightMargin, 0};
}

}  // namespace

PlayerFrame::PlayerFrame(bool isOvertake) {
    initUI(isOvertake);
}

void PlayerFrame::initUI(bool isOvertake) {
    const auto nameFrame = makeSprite("lap_clear/lap_clear_name_frame.png");
    // The other parts are placed from this frame's box, so it comes first.
    const Rect frame = infoLayer->addChildAt(nameFrame, {Config::centerX + S(390), S(633)})->boundingBox();
    addTexts(frame.origin);

    nameFrame2 = addChildAt(makeSprite("lap_clear/lap_clear_name_frame_2.png"),
                            {frame.right() - S(150), frame.bottom()}, Anchor::kBottomLeft);
    timeBadge =
        makeSprite(isOvertake ? "lap_clear/lap_clear_time_overtake.png" : "lap_clear/lap_clear_time_fall_behind.png");
    // The box is in the card's coordinates, which the time layer shares while it stands at zero.
    timeLayer->addChildAt(timeBadge, {nameFrame2->boundingBox().right() - S(515), S(550)}, Anchor::kLeft);

    const Vec2 photoCenter{frame.left() - S(300), S(580)};
    const PhotoWindow window(kPhotoMask);
    photoLayer->addChildAt(makeSprite(kPhotoMask), photoCenter);
    photoLayer->addChildAt(window.clip, photoCenter);
    photo = window.photo;
}

void PlayerFrame::addTexts(Vec2 corner) {
    nameLabel =
        infoLayer->addChildAt(Label::createWithSystemFont("", S(280)), corner + S({200, 75}), Anchor::kBottomLeft);
    infoLayer->addChildAt(makeCardCaption("TOTAL", 60), corner + S({144, -25}));
    infoLayer->addChildAt(makeCardCaption("TIME", 75), corner + S({134, -90}));
    timeValue = infoLayer->addChildAt(makeCardTime(170), corner + S({240, 75}), Anchor::kTopLeft);
}

void PlayerFrame::setPlayerData(const std::string& headImage, const std::string& name, const std::string& time,
                                const std::string& lapDifference) {
    showPhoto(*photo, headImage, Config::headImageLapClear, kPhotoScale);
    nameLabel->setText(Config::getStringByMaxLengthWithDimDimDim(name, kNameBudget));
    timeValue->setText(time);
    // The new difference may be none, and setDigiLabel would then return without touching the old
    // digits.
    if (digiLabel) std::exchange(digiLabel, nullptr)->removeFromParent();
    setDigiLabel(lapDifference);
}

void PlayerFrame::setDigiLabel(const std::string& text) {
    if (text == kNoDifference) return;
    digiLabel = Config::generateCustomFont3(text);
    logLine("reduce digi size {}", text.size());
    // Longer text starts further left: "+1.3" has 4 characters and gets 190 - 100 = 90, "+12.3"
    // gets 65.
    const float indent = 190 - 25 * static_cast<float>(text.size());
    timeLayer->addChildAt(digiLabel, timeBadge->boundingBox().origin + S({indent, 20}));
}

std::vector<Ref<Node>> PlayerFrame::infoPieces() const {
    // A copy, so the added ornament doesn't become a child of the layer.
    std::vector<Ref<Node>> pieces = infoLayer->children();
    pieces.emplace_back(nameFrame2);
    return pieces;
}

std::vector<Ref<Node>> PlayerFrame::timePieces() const {
    std::vector<Ref<Node>> pieces;
    if (digiLabel) pieces = digiLabel->children();
    pieces.emplace_back(timeBadge);
    return pieces;
}

void PlayerFrame::resetPosToLeft() {
    setPosition(-offScreenRight());
}

void PlayerFrame::frameMoveToCenterAnimation() {
    // The two moves add up to the start distance, 790 + 2192 = 2982 plus the margin, with a stop
    // of 4 frames between them.
    run(sequence(moveBy(frames(5), {S(790) + Config::leftRightMargin, 0}), delay(frames(4)),
                 moveBy(frames(11), S({2192, 0}))));
}

void PlayerFrame::resetPosToRight() {
    setPosition(offScreenRight());
}

void PlayerFrame::frameFromRightMoveToCenterAnimation() {
    run(moveBy(frames(5), -offScreenRight()));
}

void PlayerFrame::resetPosToCenterAndHidden() {
    photoLayer->setPosition(S(kPhotoApart));
    infoLayer->setPosition(S(kInfoApart));
    // Unlike the layers, the ornament doesn't rest at zero, so it is shifted from where it stands.
    // A second call before combineFrameAnimation would shift it again.
    nameFrame2->setPosition(nameFrame2->position() + S(kOrnamentApart));
    timeLayer->setPosition(S(kTimeApart));
    for (const auto& piece : infoPieces()) piece->setOpacity(kTransparent);
    for (const auto& piece : timePieces()) piece->setOpacity(kTransparent);
}

void PlayerFrame::combineFrameAnimation() {
    photoLayer->run(moveBy(frames(7), -S(kPhotoApart)));
    infoLayer->run(moveBy(frames(7), -S(kInfoApart)));
    nameFrame2->run(moveBy(frames(7), -S(kOrnamentApart)));
    // The time part comes later: it waits 5 frames, and is home after 10, when the rest has been
    // still for 3.
    timeLayer->run(sequence(delay(frames(5)), moveBy(frames(5), -S(kTimeApart))));
    for (const auto& piece : infoPieces()) piece->run(sequence(delay(frames(2)), fadeIn(frames(2))));
    for (const auto& piece : timePieces()) piece->run(sequence(delay(frames(5)), fadeIn(frames(2))));
}

void PlayerFrame::spreadAnimation() {
    photoLayer->run(moveBy(frames(7), S(kPhotoApart)));
    infoLayer->run(moveBy(frames(3), S(kInfoApart)));
    nameFrame2->run(moveBy(frames(3), S(kOrnamentApart)));
    timeLayer->run(sequence(delay(frames(2)), moveBy(frames(1), S(kTimeApart))));
    for (const auto& pieces : {infoPieces(), timePieces()}) {
        // Fading ends at frame 3, together with the moves of these pieces; the photo alone flies
        // on to frame 7.
        for (const auto& piece : pieces) piece->run(sequence(delay(frames(2)), fadeOut(frames(1))));
    }
}

void PlayerFrame::frameOutAnimation() {
    run(moveBy(frames(11), S({0, -931})));
}

}  // namespace vantor
