/*
 * Moves engine time forward and checks which timers and timed actions have run by then. `Clock` is
 * a node whose scheduled methods count their calls, and `Timers` puts one on the page for a test,
 * while `Timelines` puts a plain node there for actions. `wait` advances the time, and
 * `director.deliver` runs code at the moment reached. The expected numbers rest on 30 frames to a
 * second.
 */
#include <limits>

#include "Support/EngineTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;

class Clock : public Node {
public:
    void tick() { ++ticks; }
    // Ends its own timer from within the call, so ticks already due after it must be dropped.
    // `interval` is the one scheduled, not the time that passed before the call.
    void tickOnce(float interval) {
        lastInterval = interval;
        unschedule<&Clock::tickOnce>();
        ++ticks;
    }

    int ticks = 0;
    float lastInterval = 0;
};

class Timers : public EngineTest {
protected:
    Ref<Clock> clock = page->addChild(make<Clock>());
};

TEST_F(Timers, AHundredthFiresAHundredTimesASecondHoweverTheFramesFall) {
    clock->schedule<&Clock::tick>(0.01f);
    for (const int framesPerSecond : {1, 3, 30, 60, 125, 1000}) {
        clock->ticks = 0;
        for (int frame = 0; frame < framesPerSecond; ++frame) wait(1.0 / framesPerSecond);
        EXPECT_EQ(clock->ticks, 100) << "at " << framesPerSecond << " frames a second";
    }
}

TEST_F(Timers, ACommandBetweenTwoFramesSeesExactlyTheTicksBeforeItsStamp) {
    clock->schedule<&Clock::tick>(0.01);
    wait(frames(2));
    // At 0.0899 s, between the frames at 0.0667 and 0.1, the ticks from 0.01 to 0.08 have run. The
    // next 0.0001 s reaches the ninth.
    wait(0.0899 - frames(2));
    director.deliver([&] { EXPECT_EQ(clock->ticks, 8); });
    wait(0.0001);
    director.deliver([&] { EXPECT_EQ(clock->ticks, 9); });
}

TEST_F(Timers, ATimerStartedByAnActionCountsFromThatVeryMoment) {
    // Ticks fall from 0.515 to 0.995, which makes 49. Counted from the frame at 0.533 they would
    // be 46.
    clock->after(0.505, [&] { clock->schedule<&Clock::tick>(0.01); });
    wait(1);
    EXPECT_EQ(clock->ticks, 49);
}

TEST_F(Timers, SchedulingAgainChangesTheIntervalAndOddIntervalsAreHarmless) {
    const std::vector<std::pair<double, int>> ticksInASecond{
        {0.1, 10}, {0.25, 4}, {0, 30}, {-1, 30}, {std::nan(""), 30}, {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [interval, ticks] : ticksInASecond) {
        clock->ticks = 0;
        // Replaces the method's timer. If the old one ran on, the row for 0.25 would count 14 and
        // not 4.
        clock->schedule<&Clock::tick>(interval);
        wait(1);
        EXPECT_EQ(clock->ticks, ticks) << "every " << interval << " s";
    }
}

TEST_F(Timers, ATimerWaitsForItsFirstDelayAndMayEndItself) {
    clock->schedule<&Clock::tickOnce>(0.001, 0.6);
    wait(0.599);
    EXPECT_EQ(clock->ticks, 0);
    wait(1);
    EXPECT_EQ(clock->ticks, 1);
    EXPECT_EQ(clock->lastInterval, 0.001f);
}

TEST_F(Timers, TheyRestUnderAPushedSceneAndInTheBackgroundAndEndWithRemoval) {
    clock->schedule<&Clock::tick>(0.1);
    clock->stopAllActions();
    // One tick has come and half an interval is used up. Neither pause of five seconds counts, so
    // the 0.05 s after them completes the second.
    wait(0.15);

    pushPage();
    wait(5);
    director.deliver([&] { director.popScene(); });
    director.stopAnimation();
    wait(5);
    director.startAnimation();
    wait(0.05);
    EXPECT_EQ(clock->ticks, 2);

    clock->removeFromParent();
    page->addChild(clock);
    wait(1);
    EXPECT_EQ(clock->ticks, 2);
}

class Timelines : public EngineTest {
protected:
    Ref<Node> node = page->addChild(make<Node>());
};

TEST_F(Timelines, ALongOneDoesNotDrift) {
    int rounds = 0;
    node->run(repeatForever(
        sequence(moveBy(frames(7), {10.1f, 0}), moveBy(frames(23), {-10.1f, 0}), call([&] { ++rounds; }))));
    // Steps of 0.036 s do not line up with actions of 7 and 23 frames. All of them make 360 s, at
    // one second a round.
    for (int frame = 0; frame < 10'000; ++frame) wait(0.036);
    EXPECT_EQ(rounds, 360);
    EXPECT_EQ(node->position(), Vec2());
}

TEST_F(Timelines, CallBacksOfOneLongFrameComeInTheirTrueOrder) {
    std::string order;
    node->after(0.3, [&] { order += 'c'; });
    page->run(together(sequence(delay(0.2), call([&] { order += 'b'; })), call([&] { order += 'a'; })));
    page->after(0.3, [&] { order += 'd'; });
    wait(1);
    EXPECT_EQ(order, "abcd");
}

TEST_F(Timelines, MovesAddUpAndChangesRunFromThePresentValue) {
    node->setPosition({10, 0});
    node->setOpacity(100);
    node->setRotation(-15);
    node->setTurn(-90);
    // Both moves add their share, so y reaches 40 although `moveTo` names 0. Half way, the eased
    // turn has covered 0.5 squared, a quarter: -90 * 0.75 = -67.5.
    node->run(together(moveTo(1, {110, 0}), moveBy(1, {0, 40}), fadeOut(1), scaleTo(1, 3), rotateBy(1, 18),
                       easeIn(turnTo(1, 0), 2)));
    wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{60, 20}));
    EXPECT_THAT((std::array{float(node->opacity()), node->scale(), node->rotation(), node->turn()}),
                ElementsAre(50, 2, -6, -67.5));
    wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{110, 40}));
    EXPECT_EQ(node->opacity(), kTransparent);
}

TEST_F(Timelines, ABlinkLeavesVisibilityAsItFoundIt) {
    for (const bool visible : {true, false}) {
        node->setVisible(visible);
        node->run(blink(2, 2));
        wait(0.25);
        EXPECT_FALSE(node->isVisible());
        wait(0.5);
        EXPECT_TRUE(node->isVisible());
        wait(2);
        EXPECT_EQ(node->isVisible(), visible);

        node->run(repeatForever(blink(1, 1)));
        // Stops in the half of a blink that contradicts the starting value: at 1.25 s the node is
        // hidden, at 1.75 s shown. The stop itself must restore it.
        wait(visible ? 1.25 : 1.75);
        node->stopAllActions();
        EXPECT_EQ(node->isVisible(), visible) << "after being stopped";
    }
}

TEST_F(Timelines, ALoopThatTakesNoTimeComesOnceAFrame) {
    int rounds = 0;
    node->run(repeatForever(call([&] { ++rounds; })));
    wait(0.99);
    EXPECT_EQ(rounds, 30);
}

TEST_F(Timelines, ANodeMayRemoveItselfAndItsParentInsideItsOwnCallBack) {
    std::string trace;
    // Gives up the fixture's reference, which would otherwise keep the parent alive through its
    // removal.
    Node* parent = std::exchange(node, nullptr).get();
    Node* child = parent->addChild(make<Node>()).get();
    child->run(sequence(call([&, parent, child] {
                            child->removeFromParent();
                            parent->removeFromParent();
                            trace = fmt::format("alive {} {}", parent->tag(), child->tag());
                        }),
                        call([&] { trace = "went on"; })));
    wait(1);
    EXPECT_EQ(trace, "alive -1 -1");
    EXPECT_TRUE(page->children().empty());
}

}  // namespace
}  // namespace testing_support
