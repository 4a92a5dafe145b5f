/*
 * Builds the race screen and handles what the player does on it. Arrows, swipes and taps on the
 * bottom bar all end in showBoard, which shows one board and hides the other, and updateBottomBar
 * makes the bar's picture follow the board and the lock. The Home button and the Back key share
 * quitGame, which asks first while the race is running.
 */
#include <fmt/core.h>

#include "MapEdit/MapEdit.h"
#include "Racing/Racing.h"
#include "RacingGameGetReady/RacingGameGetReady.h"

namespace vantor {
namespace {

/// In points, as the finger travels on the screen.
constexpr float kShortestSwipe = 400;

/// The bottom bar lights the half for the board shown, or neither while the boards cannot be switched.
enum class BarLook { Overview, Detail, Dim };
// Indexed by the value of BarLook, so both must keep the same order: Detail is 1 and gives
// "racing/racing_bottom_btn_detail.png".
constexpr std::array<const char*, 3> kBarLooks{"overview", "detail", "dim"};

std::string barPicture(BarLook look) {
    return fmt::format("racing/racing_bottom_btn_{}.png", kBarLooks[static_cast<std::size_t>(look)]);
}

}  // namespace

void Racing::initUI() {
    addCentered(*this, "racing/bg_get_ready.jpg");
    addChild(BackgroundSlash::createWithRacing());
    overviewBoard = addChild(RacingOverview::create());
    detailBoard = addChild(RacingDetail::create());
    polygons = CornerPolygons::addTo(*this);
    // The strip goes in before the bar and arrows, which are therefore drawn over it, and its
    // clock panel's left edge is what the bar is placed by.
    const float clockPanel = addBottomStrip();

    detailArrow = addChildAt(makeButton("racing/racing_arrow_r.png"), {screenRight() - S(134), Config::centerY});
    overviewArrow = addChildAt(makeButton("racing/racing_arrow_l.png"), {screenLeft() + S(134), Config::centerY});
    // Created without a picture, so it has no proper size until goOverview below has set one.
    bottomBar = addChildAt(Sprite::create(), {clockPanel + S(157), S(80)}, Anchor::kBottomRight);
    keepReady(*this, {barPicture(BarLook::Detail), barPicture(BarLook::Dim)});
    goOverview();
    // Placed by the bar's left edge. The bar is anchored at its right, so that edge is only known
    // once the bar has its picture; this must stay after goOverview.
    homeButton = addChildAt(makeButton("racing/racing_bottom_btn_home.png"),
                            {bottomBar->boundingBox().left() + S(50), S(80)}, Anchor::kBottomRight);
}

float Racing::addBottomStrip() {
    const auto left = addChildAt(makeSprite("racing/racing_bottom_l.png"), {screenLeft(), 0}, Anchor::kBottomLeft);
    const auto right = addChildAt(makeSprite("racing/racing_bottom_r.png"), {screenRight(), 0}, Anchor::kBottomRight);
    const float clockPanel = right->boundingBox().left();
    // The middle piece is repeated to fill whatever gap the screen width leaves between the two
    // end pieces.
    addTiles(*this, "racing/racing_bottom_m.png", {left->boundingBox().right(), 0}, clockPanel);

    const auto addText = [this](std::string_view text, const char* font, float size, Vec2 position) {
        return addChildAt(Label::createWithTTF(text, font, S(size)), position, Anchor::kBottomLeft);
    };
    titleLabel = addText(titleOf(raceNumber), Config::font2, 80, {screenLeft() + S(40), S(20)});
    addText("TOTAL TIME", Config::font2, 60, {screenRight() - S(760), S(200)});
    clockLabel =
        addText(Config::formatTime(Config::toSeconds(raceClock)), Config::font3, 180, {screenRight() - S(760), 0});
    return clockPanel;
}

void Racing::initUIGetReady(int count) {
    addChild(RacingGameGetReady::create(count), kCoverZOrder);
}

void Racing::addListener() {
    onClickWithSound(*detailArrow, [this] { goDetail(); });
    onClickWithSound(*overviewArrow, [this] { goOverview(); });
    // Connected without the sound helper because quitGame plays the button sound itself, as the
    // Back key needs it too.
    homeButton->onClick([this] { quitGame(); });
}

// The halves of the bar meet in a slanted edge, from 306 at the bottom to 400 at the top. A tap at
// 350 is thus on the detail half near the bottom, but on the overview half near the top. The
// corners are listed in order around each shape. The bar must have its picture by now, as its box
// is read here.
void Racing::addBottomMenuPoint() {
    const Rect bar = bottomBar->boundingBox();
    const auto below = [&bar](float x) { return Vec2{bar.left() + S(x), bar.bottom()}; };
    const auto above = [&bar](float x) { return Vec2{bar.left() + S(x), bar.top()}; };
    overviewArea = {below(0), below(306), above(400), above(96)};
    detailArea = {below(306), below(590), above(684), above(400)};
}

void Racing::onTouchEnded(const Touch& touch) {
    const float swipe = touch.location.x - touch.startLocation.x;
    const auto isTapIn = [&touch](const Quadrilateral& area) {
        // The finger must go down and come up in the same half; sliding from one to the other
        // selects nothing.
        return MapEdit::pointInPolygon(area, touch.startLocation) && MapEdit::pointInPolygon(area, touch.location);
    };

    // Tested first, so a long swipe that begins and ends on the bar is not taken for a tap. From x
    // 900 to 400 is -500, a swipe to the left, and shows the detail board.
    if (std::abs(swipe) > kShortestSwipe) {
        showBoard(swipe < 0 ? Board::Detail : Board::Overview);
    } else if (isTapIn(overviewArea)) {
        goOverview();
    } else if (isTapIn(detailArea)) {
        goDetail();
    }
}

void Racing::showBoard(Board board) {
    // The single place where the lock is enforced, so it holds for arrows, swipes and taps alike.
    if (locked) return;
    currentBoard = board;
    overviewBoard->setVisible(board == Board::Overview);
    detailArrow->setVisible(board == Board::Overview);
    detailBoard->setVisible(board == Board::Detail);
    overviewArrow->setVisible(board == Board::Detail);
    updateBottomBar();
}

void Racing::setLocked(bool isLocked) {
    // The board stays as it is; only the bar is redrawn, dim or with the current half lit again.
    locked = isLocked;
    updateBottomBar();
}

void Racing::updateBottomBar() {
    const BarLook litHalf = currentBoard == Board::Overview ? BarLook::Overview : BarLook::Detail;
    setPicture(*bottomBar, barPicture(locked ? BarLook::Dim : litHalf));
}

void Racing::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) quitGame();
}

void Racing::quitGame() {
    Config::playButtonSound();
    // Once the race has ended there is nothing left to lose, so no question is asked.
    if (!running) return goHome();
    const auto question =
        AlertBox::createWithCancelButton("The racing record will be disappear,\nare you sure to quit?");
    // Nothing here stops the clock: the race goes on under the question, and laps are still
    // counted.
    addChild(quitAlert.hold(question, this), kCoverZOrder);
}

void Racing::onButtonClick(int button) {
    if (button == AlertBox::kOk) goHome();
}

}  // namespace vantor
