#pragma once

#include <map>
#include <vector>

#include "Widgets/ScrollView.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual std::size_t numberOfRows(const TableView& table) = 0;
    virtual Size rowSize(const TableView& table, std::size_t index) = 0;
    /// Fills `reused`, a row that has left the view, or a new `make<Node>()` when that is null, and answers it.
    /// The table gives the row its size and places it by its bottom-left corner.
    virtual Ref<Node> rowAt(const TableView& table, std::size_t index, Ref<Node> reused) = 0;

protected:
    ~TableViewDataSource() = default;
};

/// For a data source whose rows are all of one class: the row to reuse, or else a new one.
template <class Row, class... Arguments>
Ref<Row> reusedOrNew(const Ref<Node>& reused, Arguments&&... arguments) {
    if (auto* row = dynamic_cast<Row*>(reused.get())) return row;
    return make<Row>(std::forward<Arguments>(arguments)...);
}

class TableViewDelegate {
public:
    /// Not called for a tap that a button in the row has swallowed.
    virtual void rowTouched(const TableView& table, std::size_t index) = 0;

protected:
    ~TableViewDelegate() = default;
};

/// A vertical list, filled from the top down. Only the rows in view are built, and they are reused as it scrolls.
class TableView : public ScrollView {
public:
    /// The data source is first asked by `reloadData`, or else when the table comes onto the screen.
    TableView(Size size, TableViewDataSource& dataSource) : ScrollView(size, size), dataSource_(&dataSource) {}
    static Ref<TableView> create(Size size, TableViewDataSource& dataSource) {
        return make<TableView>(size, dataSource);
    }

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    /// Counts and measures the rows, and fills those in view again. The table stays where it was scrolled to.
    void reloadData();

protected:
    void onEnter() override;
    void onScrolled() override;
    void onTap(Vec2 location) override;

private:
    /// The first row that reaches below this distance from the top of the content; past the last, their number.
    std::size_t rowAtDepth(float depth) const;
    void keepOnlyRows(std::size_t first, std::size_t end);
    void showRow(std::size_t index);

    TableViewDataSource* dataSource_;
    TableViewDelegate* delegate_ = nullptr;
    bool isLoaded_ = false;

    std::vector<float> rowBottoms_;  ///< from the top of the content
    std::map<std::size_t, Ref<Node>> shownRows_;
    std::vector<Ref<Node>> spareRows_;
};

}  // namespace engine
