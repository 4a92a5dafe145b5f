/*
 * Checks scene changes, placement, the survey of visible nodes and the routing of touches by
 * having nodes write down what happens to them and comparing the whole list in order. Scene
 * changes are requested inside director.deliver or a timed call and take effect after that call
 * returns, which is what several tests pin down. Pages write into a trace owned by the fixture,
 * listeners into a list of their own.
 */
#include "Render/Sprite.h"
#include "Scene/Survey.h"
#include "Support/EngineTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what happens to it.
class TracedPage : public Layer {
public:
    TracedPage(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }
    // Written on destruction, so the trace also shows when the last reference to a page is
    // dropped.
    ~TracedPage() override { note("gone"); }

    void note(const std::string& event) { trace.push_back(name + ' ' + event); }

private:
    void onEnter() override { note("enters"); }
    void onExit() override { note("exits"); }
    void onTouchEnded(const Touch& /*touch*/) override { note("tapped"); }
    void onTouchCancelled(const Touch& /*touch*/) override { note("let go"); }
    void onKeyReleased(KeyCode /*key*/) override { note("key"); }

    std::string name;
    std::vector<std::string>& trace;
};

// A base of its own, listed before EngineTest, so that it is built first and destroyed last: pages
// still write "gone" while EngineTest takes its scenes down.
struct Trace {
    std::vector<std::string> trace;
};

class Scenes : protected Trace, public EngineTest {
protected:
    Ref<Scene> scene(const std::string& name) { return Scene::create(make<TracedPage>(name, trace)); }

    TracedPage& push(const std::string& name) {
        director.deliver([&] { director.pushScene(scene(name)); });
        // Drops the "enters" of the new page and whatever came before it, so a test's trace starts
        // empty.
        trace.clear();
        return static_cast<TracedPage&>(*director.runningScene()->children().front());
    }
};

TEST_F(Scenes, APageMayReplaceItsSceneInItsOwnCallBackAndThenNeverRunsAgain) {
    TracedPage& old = push("old");
    // The page is replaced while its own call is running and must live until that call returns, so
    // "still here" comes before "gone". Of the two replacements the later one wins, and the
    // skipped scene goes without having entered.
    old.after(0.1, [&] {
        director.replaceScene(scene("skipped"));
        director.replaceScene(scene("new"));
        old.note("still here");
    });
    // Due at the same moment as the call above, but its page has been replaced by then.
    old.after(0.1, [&] { old.note("ran again"); });
    // The finger is down during the change, so the old page gets a cancel and the new one hears
    // nothing of the release.
    input.touchBegan(0, {1, 1});
    wait(1);
    input.touchEnded(0, {1, 1});

    EXPECT_THAT(trace,
                ElementsAre("old still here", "old let go", "old exits", "old gone", "skipped gone", "new enters"));
}

TEST_F(Scenes, TwoPopsInOneCallPopTwoAndTheLastPopEndsTheApplication) {
    push("list");
    push("player");
    push("form");
    director.deliver([&] {
        director.popScene();
        director.popScene();
    });
    // "player" goes without entering: both pops are carried out before the scene below is started.
    EXPECT_THAT(trace, ElementsAre("form exits", "form gone", "player gone", "list enters"));

    director.deliver([&] { director.popToRootScene(); });
    EXPECT_TRUE(page->isRunning());
    director.deliver([&] { director.popScene(); });
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Scenes, AFadeGoesThroughBlackAndTakesNoInput) {
    page->addChild(ColorLayer::create({200, 0, 0}, page->contentSize()));
    const auto next = scene("next");
    next->addChild(ColorLayer::create({0, 200, 0}, page->contentSize()));
    director.deliver([&] { director.replaceSceneWithFade(next, 0.5); });

    // The fade takes 0.25 seconds down to black and 0.25 up again. Samples every 0.125 seconds
    // give 200, 100, 0 and 100, and the tap and key sent at each must reach neither page.
    for (const Color expected : {Color{200, 0, 0}, {100, 0, 0}, kBlack, {0, 100, 0}}) {
        EXPECT_THAT(pixelAt(5, 5), IsAbout(expected));
        tap({1, 1});
        input.keyReleased(KeyCode::Back);
        wait(0.125);
    }
    EXPECT_THAT(pixelAt(5, 5), IsAbout(Color{0, 200, 0}));
    tap({1, 1});
    input.keyReleased(KeyCode::Back);
    EXPECT_THAT(trace, ElementsAre("next enters", "next tapped", "next key"));
}

TEST_F(Scenes, ACompletionReachesItsOwnerUnlessThatHasLeft) {
    const std::string picture = pictureFile({8, 4});
    for (const bool leaves : {false, true}) {
        TracedPage& owner = push("owner");
        director.captureScreen(owner, "shots/screen.png", [&](bool isSaved, const std::string& path) {
            owner.note(isSaved && Image::measure(path) == kScreen ? "captured" : "failed");
        });
        TextureCache::instance().loadInBackground(
            picture, owner, [&](const Ref<Texture>& texture) { owner.note(texture ? "loaded" : "failed"); });
        // Popping destroys the page before either result is delivered. The callbacks hold a plain
        // reference to it, so they must not run at all.
        if (leaves) director.deliver([&] { director.popScene(); });
        wait(1);
        EXPECT_EQ(std::ranges::count(trace, "owner captured") + std::ranges::count(trace, "owner loaded"),
                  leaves ? 0 : 2);
    }
}

TEST_F(Scenes, ACaptureThatCannotBeWrittenSaysSo) {
    data.write("taken", "a file where a folder should be");
    // Empty until the callback runs, so a callback that never came is told apart from one that
    // reported failure.
    std::optional<bool> reported;
    director.captureScreen(*page, "taken/screen.png", [&](bool isSaved, const std::string&) { reported = isSaved; });
    wait(1);
    EXPECT_EQ(reported, false);
}

TEST_F(Scenes, AChildIsPlacedFromItsParentsCornerAndPositiveAnglesTurnClockwise) {
    const auto parent = page->addChildAt(Sprite::create(pictureFile({100, 40})), {200, 100});
    // The child sits at the middle of the parent's right edge, 50 from its centre. Doubled and
    // turned a quarter clockwise, that becomes 100 straight down, from (200, 100) to (200, 0).
    const auto child = parent->addChildAt(make<Node>(), {100, 20});
    EXPECT_EQ(parent->boundingBox(), (Rect{{150, 80}, {100, 40}}));

    parent->setScale(2);
    parent->setRotation(90);
    const Vec2 place = child->toScene().apply(Vec2());
    EXPECT_NEAR(place.x, 200, 0.01);
    EXPECT_NEAR(place.y, 0, 0.01);
}

TEST_F(Scenes, TheSurveyListsOnlyWhatCanBeSeenInDrawingOrder) {
    const auto add = [&](Node& parent, Vec2 position, int zOrder = 0) {
        return parent.addChildAt(Sprite::create(pictureFile({10, 10})), position, zOrder);
    };
    // 10 wide and centred at x -4, it reaches to x 1 and is just in view; the next one ends at -1
    // and is not. Added first but with the higher z order, it must be listed last.
    const auto onTop = add(*page, {-4, 5}, 1);
    add(*page, {-6, 5});
    const auto hidden = add(*page, {50, 50});
    hidden->setVisible(false);
    add(*hidden, {});
    const auto transparent = add(*page, {50, 50});
    transparent->setOpacity(kTransparent);
    // Opacity is not handed down, so this child can be seen although its parent cannot.
    // Invisibility does pass down, which rules out the child of the hidden node.
    const auto onTransparent = add(*transparent, {});

    std::vector<const Node*> nodes;
    for (const Shown& shown : surveyRunningScene()) nodes.push_back(shown.node);
    EXPECT_THAT(nodes, ElementsAre(onTransparent.get(), onTop.get()));
}

class Listener : public Layer {
public:
    // Decides whether the listener takes a new touch; tests replace it to refuse some.
    std::function<bool(const Touch&)> accepts = [](const Touch&) { return true; };
    std::vector<std::string> heard;

private:
    bool onTouchBegan(const Touch& touch) override { return accepts(touch); }
    void onTouchEnded(const Touch& touch) override { heard.push_back(fmt::format("tap {}", touch.location.x)); }
    void onTouchesMoved(std::span<const Touch> touches) override {
        std::string& move = heard.emplace_back("move");
        for (const Touch& touch : touches) move += fmt::format(" {}>{}", touch.previousLocation.x, touch.location.x);
    }
};

using Touches = EngineTest;

TEST_F(Touches, TheTopMostListenerThatAcceptsATouchSwallowsIt) {
    const auto top = page->addChild(make<Listener>(), 1);
    const auto bottom = page->addChild(make<Listener>());
    // A child lies above its parent, so it is asked before the bottom listener.
    const auto middle = bottom->addChild(make<Listener>());
    for (const auto& listener : {top, middle, bottom}) listener->setTouchEnabled(true);
    top->accepts = [](const Touch& touch) { return touch.location.x == 1; };

    tap({1, 0});
    tap({2, 0});
    // It still hears the tap at 3 but lets it through, so the bottom listener hears it too.
    middle->setSwallowTouches(false);
    tap({3, 0});
    middle->setTouchEnabled(false);
    tap({4, 0});

    EXPECT_THAT(top->heard, ElementsAre("tap 1"));
    EXPECT_THAT(middle->heard, ElementsAre("tap 2", "tap 3"));
    EXPECT_THAT(bottom->heard, ElementsAre("tap 3", "tap 4"));
}

TEST_F(Touches, AnAllAtOnceListenerSeesEveryFingerThatWasNotSwallowed) {
    const auto gesture = page->addChild(make<Listener>());
    gesture->setTouchesEnabled(true);
    const auto button = page->addChild(make<Listener>());
    button->setTouchEnabled(true);
    // Takes finger 3 for itself, so the gesture listener never learns of it.
    button->accepts = [](const Touch& touch) { return touch.id == 3; };

    for (const int id : {1, 2, 3}) input.touchBegan(id, {100.0f * static_cast<float>(id), 0});
    input.touchMoved(1, {90, 0});
    input.touchMoved(2, {210, 0});
    input.touchMoved(3, {310, 0});
    // Each move reports both fingers, also the one at rest, whose two locations are then equal.
    // The move of finger 3 adds no entry.
    EXPECT_THAT(gesture->heard, ElementsAre("move 100>90 200>200", "move 90>90 200>210"));
}

TEST_F(Touches, TheWheelIsAPinchAndNeverATap) {
    const auto listener = page->addChild(make<Listener>());
    listener->setTouchEnabled(true);
    input.wheelTurned({200, 0}, 1);
    EXPECT_THAT(listener->heard, IsEmpty());

    listener->setTouchesEnabled(true);
    input.wheelTurned({200, 0}, 1);
    // One notch is played as two fingers 100 to either side of the pointer, each moving 10
    // outward.
    EXPECT_THAT(listener->heard, ElementsAre("move 100>90 300>310"));
}

}  // namespace
}  // namespace testing_support
