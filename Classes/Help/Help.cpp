/*
 * Runs the help page, a scrolling area taller than the screen with the guide's banner in its upper
 * part and the tutorials in the same inner node. The inner node's height drives the rest:
 * scrollEvent reads it to choose which of the two arrows shows and how opaque the tutorials are.
 * The listeners are set last because they dereference buttons made by the earlier steps.
 */
#include "Help/Help.h"

#include <algorithm>

#include "Common/Scenery.h"
#include "Core/Log.h"
#include "HelpQuickStartGuide/HelpQuickStartGuide.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

// The part that does not fit is 0.42 of the height, which on a screen 2048 design units high is
// about 860, the range scrollEvent divides by.
constexpr double kContentHeightInScreens = 1.42;
constexpr double kArrowScrollSeconds = 0.5;
constexpr int kOpeningAlpha = 50;

// The hidden arrow is disabled as well, because a transparent button would still take touches.
void swapArrows(Button& hidden, Button& shown) {
    hidden.setOpacity(kTransparent);
    hidden.setEnabled(false);
    shown.setOpacity(kOpaque);
    shown.setEnabled(true);
}

}  // namespace

Help::Help() {
    initUI();
    initScrollContentUI();
    initArrow();
    addListener();
    setKeyboardEnabled(true);
}

void Help::initUI() {
    addCommonBackdrop(*this);
    addChildAt(Config::generateCustomFont10("Help"), {Config::centerX - S(570), screenTop() - S(240)}, 1);
    backButton = TopRow(*this, 1).addBackButton();
}

void Help::initScrollContentUI() {
    const Size innerSize{Config::visibleSize.width, static_cast<float>(screenTop() * kContentHeightInScreens)};
    scrollView = addChild(ScrollView::create({screenRight(), screenTop()}, innerSize));
    quickStartBanner = scrollView->inner().addChildAt(makeButton("help/help_quick_start_guide.png"),
                                                      {Config::centerX, screenTop() + S(150)});

    tutorials = scrollView->inner().addChild(ModeExplainLayer::create());
    tutorials->setContentSize(innerSize);
    tutorials->updateAllListAlpha(kOpeningAlpha);
    scrollView->setEventCallback([this] { scrollEvent(); });
}

void Help::initArrow() {
    downArrow = addChildAt(makeButton("help/scroll_dw.png"), {Config::centerX, S(150)}, 2);
    upArrow = addChildAt(makeButton("help/scroll_up.png"), {Config::centerX, screenTop() - S(350)}, 2);
    bob(*downArrow, {{0, -10}, {0, 10}});
    bob(*upArrow, {{0, 10}, {0, -10}});
    // The page opens at its top, where the way to go is down.
    hideArrowUP_ShowArrowDW();
}

void Help::addListener() {
    onClickWithSound(*backButton, [this] {
        if (!tutorials->backToMenu()) Director::instance().popScene();
    });
    onClickWithSound(*quickStartBanner, [] { Director::instance().pushScene(HelpQuickStartGuide::createScene()); });
    onClickWithSound(*downArrow, [this] {
        scrollView->scrollToBottom(kArrowScrollSeconds);
        hideArrowDW_ShowArrowUP();
    });
    onClickWithSound(*upArrow, [this] {
        scrollView->scrollToTop(kArrowScrollSeconds);
        hideArrowUP_ShowArrowDW();
    });
}

void Help::scrollEvent() {
    const float y = scrollView->inner().position().y;
    // The inner node is at about -860 at the top and 0 at the bottom, so the up arrow appears
    // within the last 100 units.
    if (y > S(-100)) {
        hideArrowDW_ShowArrowUP();
    } else {
        hideArrowUP_ShowArrowDW();
    }

    // About 1 at the top and 0 at the bottom; an over-pull takes it beyond either.
    const float distance = y / S(-860);
    // At the top this gives 255 - 200 + 50 = 105, halfway down 205, and from a quarter of the
    // range above the bottom 255 or more. Over-pulls can leave the range of an opacity, hence the
    // clamp below.
    const auto alpha = static_cast<float>(255.0 - distance * 200.0 + 50.0);
    logLine("alpha {:f}", alpha);
    tutorials->updateAllListAlpha(static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)));
    logLine("persent {:f}", distance);
    logLine("scrolling {:f}", y);
}

void Help::hideArrowDW_ShowArrowUP() {
    swapArrows(*downArrow, *upArrow);
}

void Help::hideArrowUP_ShowArrowDW() {
    swapArrows(*upArrow, *downArrow);
}

void Help::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    Config::playButtonSound();
    Director::instance().popScene();
}

}  // namespace vantor
