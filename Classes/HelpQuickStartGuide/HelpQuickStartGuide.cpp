/*
 * Shows the guide as a page view with one picture to a page. The arrows ask the page view to
 * scroll, and its event calls onPageChanged, which decides which arrows are visible; swipes and
 * arrows thus share one path.
 */
#include "HelpQuickStartGuide/HelpQuickStartGuide.h"

#include <fmt/core.h>

#include "Common/Scenery.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

// Also the bound for the next arrow. Steps count from 1, as the picture names do, but pages count
// from 0, so step 6 is page 5.
constexpr int kSteps = 6;
constexpr int kStepWithLight = 5;

}  // namespace

HelpQuickStartGuide::HelpQuickStartGuide() {
    initUI();
    initPageView();
    addListener();
    setKeyboardEnabled(true);
}

void HelpQuickStartGuide::initUI() {
    addCommonBackdrop(*this);
    addChildAt(Config::generateCustomFont10("Quick Start Guide"), {Config::centerX - S(1040), screenTop() - S(240)}, 1);
    backButton = TopRow(*this, 1).addBackButton();
}

void HelpQuickStartGuide::initPageView() {
    pageView = addChild(
        PageView::create(Config::visibleSize, Config::returnPath("help/help_dot2.png"), {Config::centerX, S(90)}));
    for (int step = 1; step <= kSteps; ++step) {
        const auto picture = makeSprite(fmt::format("help/help_quick_step_{}.png", step));
        pageView->addPage()->addChildAt(picture, {Config::centerX, Config::centerY - S(50)});
        if (step != kStepWithLight) continue;
        // A child of the picture, so that it turns with the page.
        const auto light = picture->addChildAt(makeSprite("help/help_detail_light_red.png"), S({1115, 855}));
        light->run(repeatForever(blink(1, 3)));
    }

    nextButton = addChildAt(makeButton("racing/racing_arrow_r.png"), {screenRight() - S(134), Config::centerY});
    previousButton = addChildAt(makeButton("racing/racing_arrow_l.png"), {screenLeft() + S(134), Config::centerY});
    // Sets the arrows for the opening page, before a listener is attached. Both buttons must exist
    // by now.
    onPageChanged();
}

void HelpQuickStartGuide::addListener() {
    pageView->setEventCallback([this] { onPageChanged(); });
    onClickWithSound(*backButton, [] { Director::instance().popScene(); });
    onClickWithSound(*nextButton, [this] { pageView->scrollToPage(pageView->currentPage() + 1); });
    onClickWithSound(*previousButton, [this] { pageView->scrollToPage(pageView->currentPage() - 1); });
}

// Page 0 shows just the next arrow, page 5 just the previous one, and pages 1 to 4 show both.
void HelpQuickStartGuide::onPageChanged() {
    previousButton->setVisible(pageView->currentPage() > 0);
    nextButton->setVisible(pageView->currentPage() < kSteps - 1);
}

void HelpQuickStartGuide::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) Director::instance().popScene();
}

}  // namespace vantor
