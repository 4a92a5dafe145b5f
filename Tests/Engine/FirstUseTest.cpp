#include <cstdlib>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// Each run is a fresh process, since SDL readies what it lazily sets up once in a process's life. Before the engine
// readied it, about one run in six lost a conversion; thirty runs all pass by chance less than once in a hundred.
TEST(FirstUse, ThreadsThatFirstConvertPicturesAndSoundsTogetherAllSucceedOnceTheEngineRuns) {
    constexpr int kRuns = 30;
    int failed = 0;
    for (int run = 0; run < kRuns; ++run) {
        if (std::system(VANTOR_BUILD_DIR "/first_use_probe") != 0) ++failed;
    }
    EXPECT_EQ(failed, 0) << "of " << kRuns << " runs";
}

}  // namespace
}  // namespace testing_support
