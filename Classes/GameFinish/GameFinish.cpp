/*
 * Plays the card that is shown when a contestant finishes: the parts are built at their places,
 * made transparent and shrunk, then brought in by actions whose delays are counted in frames.
 * After construction the card needs initData, and for a winner setChampion, before startAnimation,
 * which also schedules the end. The end fades the children out, restores the sound and takes the
 * card off its parent.
 */
#include "GameFinish/GameFinish.h"

namespace vantor {
namespace {

constexpr auto kBackground = "racing/bg_racing_finish.jpg";
constexpr auto kPhotoBackground = "racing/racing_finish_photo_bg.png";
constexpr auto kChampionBackground = "racing/bg_racing_champion.jpg";
constexpr auto kChampionPhotoBackground = "racing/racing_champion_photo_bg.png";
constexpr auto kChampionText = "racing/racing_champion_txt_champion.png";

constexpr int kNameBudget = 8;
constexpr float kPhotoScale = 889.0f / 960;

/// The point of the screen's middle line at this height in design units.
Vec2 middleAt(float height) {
    return {Config::centerX, S(height)};
}

// Grows past the full size and settles back to 1 in four more frames, whatever scale the node
// starts from.
ActionPtr popTo(float overshoot, int growingFrames) {
    return sequence(scaleTo(frames(growingFrames), overshoot), scaleTo(frames(4), 1));
}

// With a start at frame 3, the node is opaque at frame 8, at its largest at frame 10 and at rest
// at frame 14.
void photoAnimation(Node& node, int startFrame) {
    node.run(sequence(delay(frames(startFrame)), together(fadeIn(frames(5)), popTo(1.09f, 7))));
}

// The frame and the name run this same action from the same height, 355, so they stay together.
// They start at frame 20, reach 202 at frame 26 and spring back to 218 at frame 30.
void playerNameBoxAnimation(Node& node) {
    node.run(sequence(delay(frames(20)), together(fadeIn(frames(3)), sequence(moveTo(frames(6), middleAt(202)),
                                                                              moveTo(frames(4), middleAt(218))))));
}

void timeAnimation(Node& node) {
    node.run(sequence(delay(frames(20)), fadeIn(frames(5))));
}

}  // namespace

GameFinish::GameFinish() {
    initUI();
    initFirstUIData();
}

// The champion's pictures are listed too, because setChampion swaps them in on a card that is
// already built. Being static, this can be called before there is a card.
void GameFinish::keepPicturesReady(Node& page) {
    keepReady(page, {kBackground, kPhotoBackground, kChampionBackground, kChampionPhotoBackground, kChampionText});
    keepPhotosReady(page, Config::headImageFinishGame);
}

void GameFinish::initUI() {
    background = addCentered(*this, kBackground);

    // The time is placed first and the two words are measured from its box. They are placed just
    // once: initData changes the text later and does not move them.
    totalTimeLabel = addChildAt(makeCardTime(250), middleAt(1871) + S({120, 0}));
    const Rect time = totalTimeLabel->boundingBox();
    totalWord =
        addChildAt(makeCardCaption("TOTAL", 80), {time.left() - S(60), time.center().y + S(40)}, Anchor::kRight);
    const Rect word = totalWord->boundingBox();
    timeWord = addChildAt(makeCardCaption("TIME", 100), {word.center().x - S(10), word.bottom() - S(20)});

    photoBackground = addChildAt(makeSprite(kPhotoBackground), middleAt(1048));
    photoLight = addChildAt(makeSprite("racing/racing_finish_photo_light.png"), middleAt(1048));
    addChildAt(window.clip, middleAt(1048));

    frame = addChildAt(makeSprite("racing/racing_finish_frame.png"), middleAt(704));
    finishText = addChildAt(makeSprite("racing/racing_finish_txt_finish.png"), middleAt(448));
    nameFrame = addChildAt(makeSprite("racing/racing_finish_name_frame.png"), middleAt(355));
    nameLabel = addChildAt(Label::createWithSystemFont("", S(110)), middleAt(355));
}

// Has to follow initUI, as it walks the children added there. The small scales are where the pops
// of startAnimation begin; the fades begin at the transparency set here.
void GameFinish::initFirstUIData() {
    for (const auto& child : children()) child->setOpacity(kTransparent);
    photoBackground->setScale(0.4f);
    photoLight->setScale(0.26f);
    window.clip->setScale(0.26f);
    finishText->setScale(0.6f);
}

// The timer must have a player, which is dereferenced unchecked.
void GameFinish::initData(const PlayerTimer& timer) {
    nameLabel->setText(Config::getStringByMaxLengthWithDimDimDim(timer.player->name, kNameBudget));
    totalTimeLabel->setText(Config::formatTimeWithDim(timer.getTotalTime()));
    showPhoto(*window.photo, timer.player->head_image, Config::headImageFinishGame, kPhotoScale);
}

// The flag is read when startAnimation sets the timer, so a later call would change the pictures
// but not the time the card stays.
void GameFinish::setChampion() {
    isChampion = true;
    setPicture(*background, kChampionBackground);
    setPicture(*photoBackground, kChampionPhotoBackground);
    setPicture(*finishText, kChampionText);
}

void GameFinish::startAnimation() {
    background->run(fadeIn(frames(3)));
    photoAnimation(*window.clip, 3);
    photoAnimation(*photoLight, 3);
    photoAnimation(*photoBackground, 6);
    // The frame drops from 704 to 448, the height of the finish text, between frames 6 and 13.
    frame->run(sequence(delay(frames(6)), together(fadeIn(frames(3)), moveTo(frames(7), middleAt(448)))));
    finishText->run(sequence(delay(frames(10)), together(fadeIn(frames(3)), popTo(1.08f, 6))));
    playerNameBoxAnimation(*nameFrame);
    playerNameBoxAnimation(*nameLabel);
    for (const auto& label : {timeWord, totalWord, totalTimeLabel}) timeAnimation(*label);
    after(isChampion ? 4 : 2, [this] { endAnimation(); });
}

void GameFinish::endAnimation() {
    for (const auto& child : children()) child->run(fadeOut(frames(5)));
    // The wait equals the length of the fade, so the card goes as soon as its parts are invisible.
    after(frames(5), [this] { removeLayer(); });
}

void GameFinish::removeLayer() {
    Config::recoverBackgroundSound();
    removeFromParent();
}

}  // namespace vantor
