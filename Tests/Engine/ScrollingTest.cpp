/*
 * Drags, flicks, taps and wheel turns act on a scroll view, a table and a page view, and the tests
 * then check offsets, clicks and the rows or pages reached. Offsets count from the top of the
 * content: a view at rest has offset 0, and scrolling down raises it. Time moves only through wait
 * and drag, so the same finger path is a slow pull or a flick depending on the seconds given. Each
 * fixture counts or lists the calls it receives.
 */
#include "Support/EngineTest.h"
#include "Widgets/Button.h"
#include "Widgets/PageView.h"
#include "Widgets/TableView.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The view covers y 50 to 250, and its content can move 800 points. A button lies at the top of the content.
class ScrollViews : public EngineTest {
protected:
    ScrollViews() {
        // The view starts with its content shifted down by 800, so the button's centre appears at
        // y 950 - 800 + 50 = 200 and the button covers y 150 to 250.
        view->inner().addChildAt(Button::create(pictureFile({100, 100})), {200, 950})->onClick([this] { ++clicks; });
    }

    /// A drag that comes to rest before the finger lifts.
    void pull(Vec2 from, Vec2 to) {
        input.touchBegan(0, from);
        input.touchMoved(0, to);
        // Resting here lets the speed die away, so letting go starts no flick.
        wait(0.2);
        input.touchEnded(0, to);
    }

    Ref<ScrollView> view = page->addChildAt(ScrollView::create({400, 200}, {400, 1000}), {0, 50});
    int clicks = 0;
};

TEST_F(ScrollViews, TheContentFollowsTheFingerAndRunsOnOnlyAfterAFlick) {
    pull({20, 100}, {20, 200});
    wait(3);
    // The content starts at y -800 and has followed the finger by exactly 100.
    EXPECT_EQ(view->inner().position().y, -700);

    drag({20, 100}, {20, 200}, 0.1);
    wait(3);
    const float rest = view->offset();
    EXPECT_GT(rest, 400);
    wait(1);
    EXPECT_EQ(view->offset(), rest);
}

TEST_F(ScrollViews, AFlickThatFallsIntoOneSlowFrameStillRunsOn) {
    input.touchBegan(0, {20, 100});
    wait(0.15);
    // The moves arrive with no time between them, as after a frame that took too long. The speed
    // must neither be lost nor divided by zero.
    for (const float y : {130, 160, 200}) input.touchMoved(0, {20, y});
    input.touchEnded(0, {20, 200});
    wait(3);
    EXPECT_GT(view->offset(), 300);
}

TEST_F(ScrollViews, ItGivesWayAtItsEndsAndSpringsBack) {
    pull({20, 240}, {20, 40});
    // The finger moves 200 past the upper end, but the content follows by less than 150.
    EXPECT_LT(view->offset(), -20);
    EXPECT_GT(view->offset(), -150);
    wait(1);
    EXPECT_EQ(view->offset(), 0);

    float furthest = 0;
    view->setEventCallback([&] { furthest = std::max(furthest, view->offset()); });
    drag({20, 60}, {20, 260}, frames(1));
    wait(2);
    EXPECT_GT(furthest, 800);
    EXPECT_EQ(view->offset(), 800);
}

TEST_F(ScrollViews, ADragCancelsThePressOfAButtonButATremblingFingerDoesNot) {
    // A move of 3 and 4 is a distance of 5, small enough to stay a tap and leave the offset at 0.
    // The 30 of the next pull scrolls instead.
    pull({200, 200}, {203, 204});
    EXPECT_EQ(clicks, 1);
    pull({200, 200}, {200, 230});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->offset(), 30);
}

TEST_F(ScrollViews, WhatHasScrolledOutIsNeitherSeenNorTouched) {
    // Moves the button to y 200 to 300, so the view's upper edge at 250 cuts it in half.
    pull({20, 100}, {20, 150});
    EXPECT_EQ(pixelAt(200, 245), kWhite);
    EXPECT_EQ(pixelAt(200, 255), kBlack);
    tap({200, 255});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViews, ATouchOnRunningContentOnlyStopsIt) {
    drag({20, 100}, {20, 130}, frames(1));
    wait(frames(1));
    const float caughtAt = view->offset();
    // The button is under this point, so a click would be counted if the tap did more than stop
    // the content.
    tap({200, 240});
    wait(1);
    EXPECT_EQ(view->offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViews, WheelNotchesAddUpAndStopAtTheEnds) {
    const auto turn = [this](Vec2 at, std::initializer_list<float> turns) {
        for (const float notches : turns) input.wheelTurned(at, notches);
        wait(1);
        return view->offset();
    };
    const float notch = turn({200, 150}, {-1});
    EXPECT_GT(notch, 0);
    EXPECT_EQ(turn({200, 150}, {-1, -1}), 3 * notch);
    // The pointer is below the view, which starts at y 50, so this notch changes nothing.
    EXPECT_EQ(turn({200, 20}, {-1}), 3 * notch);
    EXPECT_EQ(turn({200, 150}, {50}), 0);
}

TEST_F(ScrollViews, AnAnimatedScrollSlowsDownAndArrivesOnTime) {
    view->scrollToBottom(0.5);
    wait(0.25);
    // Half of the time has covered more than half of the 800, so the scroll is slowing down.
    EXPECT_GT(view->offset(), 500);
    EXPECT_LT(view->offset(), 800);
    wait(0.25);
    EXPECT_EQ(view->inner().position().y, 0);
}

/// The table fills the screen. Row 0 is 100 high and the others 50; each has a button at its left end.
class TableViews : public EngineTest, TableViewDataSource, TableViewDelegate {
protected:
    TableViews() { table->setDelegate(this); }

    /// What the rows on the table were filled for.
    std::vector<int> shownRows() const {
        std::vector<int> indexes;
        // Reused rows keep their place among the children, so the indexes need sorting.
        for (const auto& row : table->inner().children()) indexes.push_back(row->tag());
        std::ranges::sort(indexes);
        return indexes;
    }

    void scrollToBottom() {
        table->scrollToBottom(1);
        wait(1);
    }

    // These members stand before the table because it is handed *this as its data source when it
    // is created, and its questions are answered from them.
    std::size_t rowCount = 1000;
    int rowsBuilt = 0;
    int clicks = 0;
    std::vector<std::size_t> touched;
    std::string buttonPicture = pictureFile({40, 40});
    Ref<TableView> table = page->addChild(TableView::create(kScreen.asPoints(), *this));

private:
    std::size_t numberOfRows(const TableView& /*table*/) override { return rowCount; }
    Size rowSize(const TableView& /*table*/, std::size_t index) override { return {400, index == 0 ? 100.0f : 50.0f}; }
    void rowTouched(const TableView& /*table*/, std::size_t index) override { touched.push_back(index); }

    Ref<Node> rowAt(const TableView& /*table*/, std::size_t index, Ref<Node> row) override {
        // A row without a predecessor is built with its button. A reused one has that button
        // already and gets a new tag; adding another would pile them up.
        if (!row) {
            ++rowsBuilt;
            row = make<Node>();
            row->addChildAt(Button::create(buttonPicture), {25, 25})->onClick([this] { ++clicks; });
        }
        row->setTag(static_cast<int>(index));
        return row;
    }
};

TEST_F(TableViews, OnlyTheRowsInViewAreBuiltAndTheyAreReused) {
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2, 3, 4, 5));
    scrollToBottom();
    EXPECT_THAT(shownRows(), ElementsAre(994, 995, 996, 997, 998, 999));
    // Six rows fill the screen and one more may be needed while they move.
    EXPECT_LE(rowsBuilt, 7);
}

TEST_F(TableViews, ATapTouchesTheRowUnderItUnlessAButtonSwallowsIt) {
    // Row 0 covers y 200 to 300 and row 1 the 50 below it, so 205 and 195 fall on either side of
    // their border. The button of row 1 takes the third tap, and the drag touches no row.
    tap({200, 205});
    tap({200, 195});
    tap({25, 175});
    drag({200, 100}, {200, 200}, 0.5);
    scrollToBottom();
    tap({200, 5});
    EXPECT_THAT(touched, ElementsAre(0, 1, 999));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TableViews, AListThatHasShrunkHangsFromTheTopEvenInTheMiddleOfAScroll) {
    table->scrollToBottom(1);
    wait(0.5);
    // First no rows at all, then two, which end at y 150. The tap at y 100 hits nothing either
    // time.
    for (const std::size_t count : {0, 2}) {
        rowCount = count;
        table->reloadData();
        wait(0.1);
        tap({200, 100});
        EXPECT_EQ(table->offset(), 0);
    }
    EXPECT_THAT(touched, IsEmpty());
    EXPECT_THAT(shownRows(), ElementsAre(0, 1));
    EXPECT_EQ(pixelAt(25, 225), kWhite);
}

class PageViews : public EngineTest {
protected:
    PageViews() {
        for (int index = 0; index < 3; ++index) view->addPage();
        // Records each page turn as it is reported, so a swipe that snaps back must add nothing.
        view->setEventCallback([this] { turns.push_back(view->currentPage()); });
    }

    Ref<PageView> view = page->addChild(PageView::create(kScreen.asPoints(), pictureFile({20, 20}), {200, 20}));
    std::vector<int> turns;
};

TEST_F(PageViews, AFlickOrALongSwipeTurnsOnePageAndAnythingElseSnapsBack) {
    struct Swipe {
        float distance;
        double seconds;
        int page;
    };
    // A page is 400 wide. The first and fifth swipes push past the first and last page and stay
    // there, the second is too slow for its 40 points, and the last is very fast but still turns a
    // single page.
    for (const auto [distance, seconds, expected] : {Swipe{150, 0.1, 0}, Swipe{-40, 1, 0}, Swipe{-40, 0.05, 1},
                                                     Swipe{-150, 2, 2}, Swipe{-150, 0.1, 2}, Swipe{190, 0.02, 1}}) {
        drag({200, 150}, {200 + distance, 150}, seconds);
        wait(1);
        EXPECT_EQ(view->offset(), 400 * expected) << distance << " points in " << seconds << " s";
    }
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

TEST_F(PageViews, QuickTurnsAddUpAndTheBrightDotFollows) {
    EXPECT_EQ(pixelAt(164, 20), kWhite);
    // currentPage() must change at once, not when the movement ends, for the calls to add up: they
    // ask for 1, 2 and 3, and page 3 does not exist.
    for (int turn = 0; turn < 3; ++turn) view->scrollToPage(view->currentPage() + 1);
    wait(0.1);
    // A tap in the middle of the turn must not leave the view between two pages.
    tap({200, 150});
    wait(1);
    EXPECT_THAT(turns, ElementsAre(1, 2));
    EXPECT_EQ(view->offset(), 800);
    EXPECT_NE(pixelAt(164, 20), kWhite);
    EXPECT_EQ(pixelAt(236, 20), kWhite);
}

}  // namespace
}  // namespace testing_support
