#pragma once

#include <functional>
#include <string>

#include "Widgets/Scroller.h"

namespace engine {

/// Pages side by side, each as large as the view, turned one at a time by a swipe. A row of dots marks the current one.
class PageView : public Scroller {
public:
    /// `dotsCenter` is the middle of the row of dots.
    PageView(Size size, std::string dotPicture, Vec2 dotsCenter);
    static Ref<PageView> create(Size size, const std::string& dotPicture, Vec2 dotsCenter) {
        return make<PageView>(size, dotPicture, dotsCenter);
    }

    /// Adds an empty page after the last, and answers it.
    Ref<Node> addPage();
    int pageCount() const { return static_cast<int>(pages_->children().size()); }

    /// During a turn, the page that is being turned to.
    int currentPage() const { return currentPage_; }
    /// An index beyond either end stands for the page at that end.
    void scrollToPage(int index);

    /// Called when another page has become the current one.
    void setEventCallback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    float range() const override { return offsetOfPage(pageCount() - 1); }
    void onScrolled() override { pages_->setPosition({-offset(), 0}); }
    void onRelease(float velocity) override;

private:
    float offsetOfPage(int index) const { return static_cast<float>(index) * contentSize().width; }
    void arrangeDots();

    std::string dotPicture_;
    Ref<Node> pages_;
    Ref<Node> dots_;
    int currentPage_ = 0;
    std::function<void()> callback_;
};

}  // namespace engine
