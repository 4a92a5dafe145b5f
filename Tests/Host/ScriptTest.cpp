#include "Support/GameTest.h"

namespace testing_support {
namespace {

using Script = GameTest;

TEST_F(Script, WaitsAreExact) {
    play("wait 12.34\nwait 0.66  # comment");
    EXPECT_EQ(Director::instance().now(), toDuration(13));
    restart();
    EXPECT_EQ(Director::instance().now(), Duration::zero());
}

}  // namespace
}  // namespace testing_support
