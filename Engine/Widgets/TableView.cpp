/*
 * Shows a long list with only the rows in view as nodes. reloadData measures the rows into running
 * totals, rowAtDepth searches those totals, and onScrolled uses it to drop the rows that left and
 * build those that came in. Dropped rows wait in spareRows_ until showRow offers them to the data
 * source.
 */
#include "Widgets/TableView.h"

#include <algorithm>

namespace engine {

void TableView::onEnter() {
    if (!isLoaded_) reloadData();
}

void TableView::reloadData() {
    isLoaded_ = true;
    // An empty range retires all shown rows, so none keeps old data or an old place.
    keepOnlyRows(0, 0);

    rowBottoms_.resize(dataSource_->numberOfRows(*this));
    float height = 0;
    for (std::size_t index = 0; index < rowBottoms_.size(); ++index) {
        rowBottoms_[index] = height += dataSource_->rowSize(*this, index).height;
    }
    inner().setContentSize({contentSize().width, height});
    stopMoving();
    setOffset(withinRange(offset()));
}

std::size_t TableView::rowAtDepth(float depth) const {
    // With bottoms at 40, 100 and 150, a depth of 40 gives row 1 and a depth of 150 gives 3, the
    // row count. A negative depth gives 0, so onTap has to check for it.
    return static_cast<std::size_t>(std::ranges::upper_bound(rowBottoms_, depth) - rowBottoms_.begin());
}

void TableView::onScrolled() {
    const std::size_t first = rowAtDepth(offset());
    const std::size_t end = std::min(rowAtDepth(offset() + contentSize().height) + 1, rowBottoms_.size());
    // Retiring comes before building, so rows that just left can be reused in this same pass.
    keepOnlyRows(first, end);
    for (std::size_t index = first; index < end; ++index) {
        if (!shownRows_.contains(index)) showRow(index);
    }
    ScrollView::onScrolled();
}

void TableView::keepOnlyRows(std::size_t first, std::size_t end) {
    std::erase_if(shownRows_, [&](const auto& shown) {
        const auto& [index, row] = shown;
        if (index >= first && index < end) return false;
        row->removeFromParent();
        spareRows_.push_back(row);
        return true;
    });
}

void TableView::showRow(std::size_t index) {
    Ref<Node> spare;
    if (!spareRows_.empty()) {
        spare = spareRows_.back();
        spareRows_.pop_back();
    }
    const Ref<Node> row = dataSource_->rowAt(*this, index, spare);
    row->setContentSize(dataSource_->rowSize(*this, index));
    const Vec2 corner{0, inner().contentSize().height - rowBottoms_[index]};
    shownRows_[index] = inner().addChildAt(row, corner, Anchor::kBottomLeft);
}

void TableView::onTap(Vec2 location) {
    const float depth = inner().contentSize().height - inner().fromScene(location).y;
    const std::size_t index = rowAtDepth(depth);
    if (delegate_ && depth >= 0 && index < rowBottoms_.size()) delegate_->rowTouched(*this, index);
}

}  // namespace engine
