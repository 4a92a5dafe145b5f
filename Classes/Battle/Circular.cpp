/*
 * Draws the station's life as a ring and a number, and moves them through hits, levels, attack
 * mode and the end shows. Each level adds a skin on top of the earlier ones, and the last skin is
 * the one that hits and attack mode work on. A hit starts a countdown that lowers ring and digits
 * together, one percent at a time. Attack mode hides both behind a wandering target, while the
 * countdown may go on unseen.
 */
#include "Battle/Circular.h"

#include <fmt/core.h>

#include "Core/Random.h"

namespace vantor {
namespace {

constexpr int kFull = 100;
// Later skins are added after the texts and digits, so these need a higher z-order to stay on top.
constexpr int kOverSkins = 1;

/// In points.
constexpr std::array<Vec2, 11> kDriftTargets{{{-10, 10},
                                              {10, -10},
                                              {10, 10},
                                              {10, 10},
                                              {-10, 10},
                                              {10, -10},
                                              {-10, 10},
                                              {10, 10},
                                              {10, 10},
                                              {-10, 10},
                                              {10, -10}}};

constexpr double kWanderSeconds = 0.5;

/// A random step of the attack target along one axis, within these design units.
float wanderStep(float lowest, float highest) {
    // The limits are scaled first and then cut to whole numbers, because the draw is between
    // integers.
    return static_cast<float>(Random::instance().between(static_cast<int>(S(lowest)), static_cast<int>(S(highest))));
}

// Only the offset is in design units. The screen's center must not be scaled again.
Vec2 fromCenter(Vec2 designUnits) {
    return screenCenter() + S(designUnits);
}

std::string bottomPicture(int level) {
    return fmt::format("battle/battle_circular_lv{}b.png", level);
}

std::string cursorPicture(int level) {
    return fmt::format("battle/battle_cursor_lv{}.png", level);
}

std::string masterPicture(int level) {
    return fmt::format("battle/battle_circular_lv{}.png", level);
}

/// The skins of the later levels, and every digit: one that is not shown would otherwise give its memory back whenever
/// the pictures fill their budget, and be decoded again for the next hit.
std::vector<std::string> laterPictures() {
    std::vector<std::string> pictures = Config::customFont4Pictures("0123456789");
    for (int level = 2; level <= Circular::kLevels; ++level) {
        pictures.insert(pictures.end(), {bottomPicture(level), cursorPicture(level), masterPicture(level)});
    }
    return pictures;
}

}  // namespace

Circular::Circular() {
    initUI();
}

void Circular::initUI() {
    addSkin(1, kFull);
    // The percent sign does not exist yet. That is fine here, because updateLabel moves it only
    // for a number of one digit, and 100 has three.
    updateLabel(kFull);
    percentSign = addChildAt(makeSprite("battle/battle_num_percentage.png"), fromCenter({250, -90}), kOverSkins);

    const auto addHidden = [this](std::string_view picture, float height) {
        auto sprite = addChildAt(makeSprite(picture), fromCenter({0, height}), kOverSkins);
        sprite->setOpacity(kTransparent);
        return sprite;
    };
    constexpr auto kFinalHit = "battle/battle_text_finalhit.png";
    finalHitTexts = {addHidden(kFinalHit, 270), addHidden(kFinalHit, -270)};
    attackTarget = addHidden("battle/attack-target.png", 0);
    keepReady(*this, laterPictures());
}

void Circular::addSkin(int level, float percentage) {
    // The braces fix the order of the calls: bottom, then cursor, then timer, so that the timer
    // joins the layer last. The master ring is not added itself, as the timer draws it.
    skins.push_back({createBottomCircular(level), createCursorCircular(level),
                     createProgressTimer(createMasterCirsular(level), percentage)});
}

Ref<Sprite> Circular::createBottomCircular(int level) {
    return addCentered(*this, bottomPicture(level));
}

Ref<Sprite> Circular::createCursorCircular(int level) {
    auto cursor = addCentered(*this, cursorPicture(level));
    cursor->setOpacity(kTransparent);
    return cursor;
}

Ref<Sprite> Circular::createMasterCirsular(int level) {
    return makeSprite(masterPicture(level));
}

Ref<ProgressTimer> Circular::createProgressTimer(const Ref<Sprite>& master, float percentage) {
    auto timer = addChildAt(ProgressTimer::create(master, ProgressTimer::Type::Radial), screenCenter());
    timer->setReverseDirection(true);
    timer->setPercentage(percentage);
    return timer;
}

void Circular::levelLayout(int level) {
    // This loop has to run before addSkin, or the new skin would be faded out along with the old
    // ones.
    for (const Skin& earlier : skins) {
        for (Node* picture : earlier.pictures()) picture->run(fadeOut(frames(4)));
    }
    // The new ring takes over the percentage of the old one, so a countdown that is under way goes
    // on from there.
    addSkin(level, currentSkin().timer->percentage());
    for (Node* picture : currentSkin().pictures()) {
        picture->setOpacity(kTransparent);
        picture->run(fadeIn(frames(4)));
    }
}

void Circular::runCircularAnimation() {
    Actions drift;
    for (const Vec2 target : kDriftTargets) {
        // Out to the target and back to 80 percent of it: {10, -10} is followed by {8, -8}. The
        // positions are absolute, so the drift never strays from the ring's place.
        drift.push_back(sequence(moveTo(0.5, target), moveTo(0.5, target * 0.8f), delay(frames(7))));
    }
    run(repeatForever(sequence(std::move(drift))));
}

void Circular::runCursorAnimation() {
    Sprite& cursor = *currentSkin().cursor;
    // The turns add up to nothing: -15 + 18 - 3 leaves the cursor upright.
    cursor.setRotation(-15);
    cursor.run(sequence(fadeIn(frames(4)), delay(0.2), rotateBy(0.1, 18), rotateBy(0.1, -3)));
}

// Hits

void Circular::runHitedAnimation(int percentage, bool rotate, bool keep) {
    if (!keep) stopAllActions();
    currentSkin().cursor->run(sequence(scaleTo(frames(2), 0.8f), scaleTo(frames(4), 1.02f), scaleTo(frames(2), 1)));
    // The cursor's scaling takes 2 + 4 + 2 = 8 frames, so the turn starts once it is done.
    if (rotate) after(frames(10), [this] { runCursorRandomRotateAnimation(); });
    // The skin is looked up when the time comes, so after a change of level the countdown works on
    // the new one.
    after(frames(4), [this, percentage] { updateProgress(percentage); });
    shapeAnimation();
}

void Circular::runCursorRandomRotateAnimation() {
    const auto angle = static_cast<float>(Random::instance().between(-360, 360));
    // Three degrees too far in the direction of the turn: 90 goes to 93 first, -90 to -93.
    const float overshoot = angle < 1 ? angle - 3 : angle + 3;
    currentSkin().cursor->run(sequence(rotateTo(0.1, overshoot), rotateTo(0.1, angle), delay(0.1), rotateTo(0.1, 0)));
}

void Circular::shapeAnimation() {
    const auto jolt = [](float x, float y) { return moveBy(frames(2), S({x, y})); };
    // The jolts add up to zero. The last move puts the parent back at its exact place even if two
    // shakes have overlapped.
    parent()->run(sequence(jolt(20, 6), jolt(-14, 20), jolt(-6, -26), delay(frames(2)), jolt(-40, -20), jolt(40, 20),
                           moveTo(frames(1), {0, 0})));
}

void Circular::updateProgress(int percentage) {
    targetPercentage = percentage;
    // A countdown takes the same time however far it has to go.
    const double steps = currentSkin().timer->percentage() - static_cast<float>(percentage);
    // From 100 to 92 there are 8 steps, each an eighth of four frames. The target has to be lower
    // than what the ring shows, since a step can only take one off.
    schedule<&Circular::updateProgressAnimation>(frames(4) / steps);
}

void Circular::updateProgressAnimation() {
    ProgressTimer& timer = *currentSkin().timer;
    // Compared as whole numbers, because the timer keeps its percentage as a float.
    if (static_cast<int>(timer.percentage()) == targetPercentage) {
        unschedule<&Circular::updateProgressAnimation>();
        return;
    }
    timer.setPercentage(timer.percentage() - 1);
    updateLabel(static_cast<int>(timer.percentage()));
}

void Circular::updateLabel(int percentage) {
    const std::string text = std::to_string(percentage);
    // Moves the start left by 103 for each digit, which keeps the number centered: -309 for 100,
    // -206 for 99.
    const Vec2 place = fromCenter({-103 * static_cast<float>(text.size()), -190});
    if (digits) digits->removeFromParent();
    digits = addChildAt(Config::generateCustomFont4(text), place, kOverSkins);

    // Closes the gap when 10 becomes 9. The sign need not move back, as the number only falls.
    if (text.size() == 1) percentSign->setPosition(fromCenter({170, -90}));
    // The digits have just been made anew, so in attack mode they have to be hidden again.
    if (isAttacking) hideLabel();
}

void Circular::finalhitLayout() {
    for (const auto& text : finalHitTexts) {
        // Without this, a second call would leave two endless loops fading the same text.
        text->stopAllActions();
        text->run(repeatForever(sequence(fadeIn(frames(5)), delay(0.1), fadeOut(0.2), delay(frames(4)))));
    }
}

void Circular::hideFinalhitLayout() {
    for (const auto& text : finalHitTexts) {
        text->stopAllActions();
        text->run(fadeOut(0.2));
    }
}

// Attack mode

void Circular::runAttackModeAnimation() {
    // Tells updateLabel to keep the digits hidden if a countdown is still running.
    isAttacking = true;
    hideLabel();
    hideCircular();

    attackTarget->setPosition(screenCenter());
    attackTarget->run(fadeIn(frames(2)));
    attackTarget->run(sequence(delay(frames(2)), moveBy(kWanderSeconds, {wanderStep(-300, 300), wanderStep(-300, 300)}),
                               call([this] { runAttackModeCursorMoveAnimation(); })));
}

void Circular::runAttackModeCursorMoveAnimation() {
    // Each step leads back towards the center: from -120 it adds 0 to 300 and ends between -120
    // and 180. So the target never gets further than 300 from the center on either axis.
    const auto backTowardsCenter = [](float offset) { return offset < 0 ? wanderStep(0, 300) : wanderStep(-300, 0); };
    const Vec2 offset = attackTarget->position() - screenCenter();
    attackTarget->run(sequence(moveBy(kWanderSeconds, {backTowardsCenter(offset.x), backTowardsCenter(offset.y)}),
                               call([this] { runAttackModeCursorMoveAnimation(); })));
}

void Circular::stopAttackModeAnimation() {
    isAttacking = false;
    showLabel();
    showCircular();

    // Breaks the chain of steps, in which the end of each one starts the next.
    attackTarget->stopAllActions();
    attackTarget->run(fadeOut(frames(2)));
}

void Circular::setLabelOpacity(Opacity opacity) {
    // Set on each digit, as the pictures hang below a common node.
    for (const auto& digit : digits->children()) digit->setOpacity(opacity);
    percentSign->setOpacity(opacity);
}

void Circular::holdSkinAt(Opacity opacity) {
    for (Node* picture : currentSkin().pictures()) {
        // A fade that is still running would otherwise overwrite the opacity set here.
        picture->stopAllActions();
        picture->setOpacity(opacity);
    }
}

// The end shows

void Circular::runGameWinAnimation() {
    currentSkin().cursor->run(
        sequence(scaleTo(frames(2), 0.82f), scaleTo(0.2, 1.5f), scaleTo(frames(5), 0.97f), scaleTo(0.1, 1)));
    // Hidden, not faded: a skin that has only just arrived is still fading in.
    after(frames(1), [this] {
        currentSkin().timer->setVisible(false);
        currentSkin().bottom->setVisible(false);
    });
}

void Circular::runMissionClearAnimation() {
    currentSkin().cursor->run(fadeOut(frames(5)));
    // The first level's cursor returns for the end, whichever level the battle has reached.
    skins.front().cursor->run(
        sequence(fadeIn(frames(5)), scaleTo(0.2, 0.59f), delay(0.1), scaleTo(0.2, 1.22f), scaleTo(frames(4), 1)));

    for (const auto& digit : digits->children()) {
        // The center is read while the old anchor still holds, so the digit stays where it is when
        // the anchor changes. From then on it shrinks around its own middle.
        digit->setPosition(digit->boundingBox().center());
        digit->setAnchor(Anchor::kCenter);
        digit->run(sequence(delay(frames(5)), scaleTo(0.2, 0.59f), fadeOut(0.1)));
    }
    percentSign->run(sequence(delay(frames(5)), fadeOut(0.2)));
}

void Circular::runGameOverAnimation() {
    // Relative moves, because the drift may have left the ring anywhere near its place. It hops up
    // 24, drops 27 and sinks 471, which leaves it 474 lower.
    run(sequence(delay(0.1), moveBy(0.1, S({0, 24})), moveBy(0.1, S({0, -27})), moveBy(frames(23), S({0, -471}))));
    // Sinks out of the way in the same 23 frames in which the battle's game over text moves up.
    run(sequence(delay(frames(77)), moveBy(frames(23), S({0, -1424}))));
}

}  // namespace vantor
