/*
 * Sends touches to a button, a check box and a slider, and compares the events they report and the
 * pixels they draw. The fixtures place the widget in the middle of the page and record what its
 * callback gives. Positions are in points, so the expected results follow from the sizes of the
 * pictures.
 */
#include "Support/EngineTest.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/Slider.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEvent;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Vec2 kMiddle{200, 150};
constexpr Vec2 kOutside{10, 10};

class Buttons : public EngineTest {
protected:
    Buttons() {
        button->setTouchCallback([this](TouchEvent event) { events.push_back(event); });
    }

    // A layer between page and button, so that a test can hide the button through its parent.
    Ref<Layer> group = page->addChild(Layer::create());
    Ref<Button> button = group->addChildAt(Button::create(pictureFile({100, 100})), kMiddle);
    std::vector<TouchEvent> events;
};

TEST_F(Buttons, APressEndsOnTheButtonAndIsCancelledOutsideIt) {
    // The button reaches 50 points from its middle, so 45 is still on it. The third drag begins
    // outside and adds no event.
    drag(kMiddle, kMiddle + Vec2{45, 45}, frames(1));
    drag(kMiddle, kOutside, frames(1));
    drag(kOutside, kMiddle, frames(1));
    EXPECT_THAT(events, ElementsAre(Began, Moved, Ended, Began, Moved, Cancelled));
}

TEST_F(Buttons, AHiddenOrDisabledButtonIgnoresTouchesButATransparentOneDoesNot) {
    for (Node* hidden : std::initializer_list<Node*>{button.get(), group.get()}) {
        hidden->setVisible(false);
        tap(kMiddle);
        hidden->setVisible(true);
    }
    button->setEnabled(false);
    tap(kMiddle);
    EXPECT_THAT(events, IsEmpty());

    button->setEnabled(true);
    button->setOpacity(kTransparent);
    tap(kMiddle);
    EXPECT_THAT(events, ElementsAre(Began, Ended));
}

TEST_F(Buttons, ASecondFingerDoesNotPressItAgain) {
    input.touchBegan(1, kMiddle);
    tap(kMiddle);
    input.touchEnded(1, kMiddle);
    EXPECT_THAT(events, ElementsAre(Began, Ended));
}

TEST_F(Buttons, ItGrowsWhileTheFingerIsOnIt) {
    // At rest the picture ends at x 250, so 252 is white only while the button is drawn larger.
    const auto isGrown = [this] { return pixelAt(252, 150) == kWhite; };
    input.touchBegan(0, kMiddle);
    EXPECT_TRUE(isGrown());
    input.touchMoved(0, kOutside);
    EXPECT_FALSE(isGrown());
    input.touchMoved(0, kMiddle);
    EXPECT_TRUE(isGrown());
    input.touchEnded(0, kMiddle);
    EXPECT_FALSE(isGrown());
}

using CheckBoxes = EngineTest;

TEST_F(CheckBoxes, EachTapTicksOrUnticksButACancelledPressDoesNot) {
    const auto box = CheckBox::create(pictureFile({40, 40}, kRed), pictureFile({20, 20}, kGreen));
    std::vector<bool> states;
    page->addChildAt(box, kMiddle)->setEventCallback([&](bool selected) { states.push_back(selected); });
    EXPECT_EQ(pixelAt(200, 150), kRed);

    tap(kMiddle);
    // Leaves the box before the release, so it stays ticked and nothing is reported.
    drag(kMiddle, kOutside, 0.1);
    EXPECT_EQ(pixelAt(200, 150), kGreen);
    tap(kMiddle);
    EXPECT_THAT(states, ElementsAre(true, false));
}

/// The bar runs from x 100 to 300, two points to a percent.
class Sliders : public EngineTest {
protected:
    Sliders() {
        slider->setEventCallback([this] { reported.push_back(slider->percent()); });
    }

    Ref<Slider> slider = page->addChildAt(
        Slider::create(pictureFile({200, 10}, kRed), pictureFile({200, 10}, kGreen), pictureFile({30, 30})), kMiddle);
    std::vector<int> reported;
};

TEST_F(Sliders, ItIsFilledUpToTheThumb) {
    // Puts the thumb at x 150, where it covers 135 to 165; the points tested lie just beyond it. A
    // change made by the program is not reported.
    slider->setPercent(25);
    EXPECT_EQ(pixelAt(130, 150), kGreen);
    EXPECT_EQ(pixelAt(150, 150), kWhite);
    EXPECT_EQ(pixelAt(170, 150), kRed);
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Sliders, ATouchOnTheBarBringsTheThumbAndADragStopsAtTheEnds) {
    // (260 - 100) / 2 gives 80. Beyond the ends the value stays at 100 or 0, even with the finger
    // off the bar, and the release reports once more.
    input.touchBegan(0, {260, 150});
    input.touchMoved(0, {399, 20});
    input.touchMoved(0, {0, 150});
    input.touchEnded(0, {0, 150});
    EXPECT_THAT(reported, ElementsAre(80, 100, 0, 0));
}

TEST_F(Sliders, TheThumbCanBeHeldAnywhereWithoutJumping) {
    slider->setPercent(100);
    // The finger takes the thumb 12 points right of its middle and keeps that distance, so 20
    // points to the left make 90. A thumb that jumped to the finger would give 96.
    drag({312, 162}, {292, 162}, frames(1));
    EXPECT_THAT(reported, ElementsAre(100, 90, 90));
}

}  // namespace
}  // namespace testing_support
