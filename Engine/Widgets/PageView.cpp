#include "Widgets/PageView.h"

#include <algorithm>

#include "Render/Sprite.h"

namespace engine {
namespace {

constexpr double kTurnSeconds = 0.4;
/// A swipe turns the page when it is faster than this, in points a second, or has moved this share of a page.
constexpr float kFlickSpeed = 300;
constexpr float kTurningShare = 0.25f;

constexpr float kDotPitchInWidths = 1.8f;
constexpr float kOtherDotScale = 0.7f;
constexpr Opacity kOtherDotOpacity = 120;

}  // namespace

PageView::PageView(Size size, std::string dotPicture, Vec2 dotsCenter)
    : Scroller(size, {-1, 0}),
      dotPicture_(std::move(dotPicture)),
      pages_(addChild(make<Node>())),
      dots_(addChildAt(make<Node>(), dotsCenter)) {}

Ref<Node> PageView::addPage() {
    auto page = pages_->addChildAt(make<Node>(), {offsetOfPage(pageCount()), 0});
    page->setContentSize(contentSize());
    dots_->addChild(Sprite::create(dotPicture_));
    arrangeDots();
    return page;
}

void PageView::scrollToPage(int index) {
    const int previous = std::exchange(currentPage_, std::max(std::min(index, pageCount() - 1), 0));
    glideTo(offsetOfPage(currentPage_), kTurnSeconds);
    if (currentPage_ == previous) return;
    arrangeDots();
    if (callback_) callback_();
}

void PageView::onRelease(float velocity) {
    const float moved = fingerTravel() / contentSize().width;
    const int direction = moved > 0 ? 1 : -1;
    const bool isFlick = std::abs(velocity) > kFlickSpeed;

    // A flick against the way the page has been moved takes the move back.
    const bool turns = isFlick ? velocity * moved > 0 : std::abs(moved) > kTurningShare;
    scrollToPage(currentPage_ + (turns ? direction : 0));
}

void PageView::arrangeDots() {
    for (int index = 0; const auto& dot : dots_->children()) {
        const float place = static_cast<float>(index) - static_cast<float>(pageCount() - 1) / 2;
        const bool isCurrent = index++ == currentPage_;
        dot->setPosition({place * dot->contentSize().width * kDotPitchInWidths, 0});
        dot->setScale(isCurrent ? 1 : kOtherDotScale);
        dot->setOpacity(isCurrent ? kOpaque : kOtherDotOpacity);
    }
}

}  // namespace engine
