/*
 * Lets ten cursors bob for a simulated hour and compares their positions with where they started.
 */
#include <algorithm>

#include "BackgroundCursor/BackgroundCursor.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::SizeIs;

using Cursors = GameTest;

TEST_F(Cursors, AllButTheLastBobAndNoneHasStrayedAfterAnHour) {
    replaceScene([] { return Scene::create(BackgroundCursor::create()); });
    const auto& cursors = page<Node>().children();
    ASSERT_THAT(cursors, SizeIs(10));
    std::vector<Vec2> places(cursors.size());
    // Copied before any time passes, because `cursors` is a reference and shows the live positions
    // later.
    std::ranges::transform(cursors, places.begin(), [](const auto& cursor) { return cursor->position(); });
    const auto strayOf = [&](std::size_t index) { return (cursors[index]->position() - places[index]).length(); };

    wait(1);
    for (std::size_t index = 0; index < 9; ++index) EXPECT_GT(strayOf(index), 9) << index;
    EXPECT_EQ(strayOf(9), 0);

    // With the second above this makes 3,600 s, when the movers must be back near their start;
    // small errors that add up would show here.
    wait(3599);
    for (std::size_t index = 0; index < 10; ++index) EXPECT_LT(strayOf(index), 0.5) << index;
}

}  // namespace
}  // namespace testing_support
