/*
 * Plays the closing show after a race. Two words slide in over the overview board while switching
 * boards is locked, and after 280 frames everything slides out and the record is shown. The steps
 * are timed by separate delays, so changing one length means checking the others.
 */
#include "Racing/Racing.h"

namespace vantor {
namespace {

constexpr double kArrowFade = frames(5);
constexpr double kExit = frames(23);
constexpr auto kGameWord = "racing/txt_game.png";
constexpr auto kEndWord = "racing/txt_end.png";

// Keeps the word's height and moves only x. The word arrives at frame 65: 49 of waiting and 16 of
// sliding.
ActionPtr slideIn(const Sprite& word, float x) {
    return sequence(delay(frames(49)), moveTo(frames(16), {x, word.position().y}));
}

void changeBGSound() {
    Config::recoverBackgroundSound();
    Config::playOtherPageBG();
}

}  // namespace

void Racing::finishGameOfAllPlayerAnimation() {
    initUIGameFinishOfAllPlayer();
    // Must come before the lock, because showBoard does nothing once the boards are locked.
    goOverview();
    setLocked(true);

    const float margin = Config::leftRightMargin;
    after(1, [this] { overviewBoard->runFinishGameOfAllPlayerAnimation(); });
    gameWord->run(sequence(slideIn(*gameWord, margin + S(951.7f)), call(changeBGSound)));
    // This word is anchored at its left edge, so half its width is taken off to centre it on the
    // target: a width of 600 puts the edge 300 to the left.
    endWord->run(slideIn(*endWord, margin + S(1925) - endWord->contentSize().width / 2));
    detailArrow->run(sequence(delay(frames(53)), fadeOut(kArrowFade)));
    after(frames(280), [this] { endFinishGameOfAllPlayerAnimation(); });
}

void Racing::initUIGameFinishOfAllPlayer() {
    gameWord = addChildAt(makeSprite(kGameWord), S({-1450, 1770}));
    const Rect game = gameWord->boundingBox();
    // Starts at the first word's bottom right corner, so the two share a base line and travel as
    // one.
    endWord = addChildAt(makeSprite(kEndWord), {game.right(), game.bottom()}, Anchor::kBottomLeft);
}

void Racing::keepEndShowReady() {
    keepReady(*this, {kGameWord, kEndWord});
    GameFinish::keepPicturesReady(*this);
    SyncingData::keepPicturesReady(*this);
}

void Racing::endFinishGameOfAllPlayerAnimation() {
    setLocked(false);
    overviewBoard->runMoveOutToRightAnimation();
    // A full screen width to the right takes the words out of view wherever they stand.
    for (const auto& word : {gameWord, endWord}) word->run(moveBy(kExit, {Config::visibleSize.width, 0}));
    detailArrow->run(sequence(delay(kExit), fadeIn(kArrowFade)));
    after(kExit, [this] { showRecord(); });
}

}  // namespace vantor
