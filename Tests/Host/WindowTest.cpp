#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Host/HostTest.h"
#include "Program/Run.h"

namespace testing_support {
namespace {

using namespace testing;

/// Makes every frame take three times as long as it should.
class SlowNode : public Node {
    void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Color /*tint*/) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
};

/// The windowed loop follows the wall clock, so these take a moment of real time.
class InAWindow : public HostTest {
protected:
    InAWindow() { useWindow(); }

    void run(const std::string& path) {
        listen().addChild(make<SlowNode>());
        host::LineReader script(path);
        host::runInWindow(activity(), script);
    }
};

TEST_F(InAWindow, WaitsAreExactThroughSlowFramesAndTheBackground) {
    run(data.write("script",
                   "1\r\nwait 0.123\r\n2\nwait 0.01\n3\nbackground\nwait 0.2\nforeground\nwait 0.05\n4\nback"));
    EXPECT_THAT(heard.commandTimes, Pointwise(DoubleEq(), {0.0, 0.123, 0.133, 0.183}));
    EXPECT_GE(activity().clock().now(), toDuration(0.383));
}

TEST_F(InAWindow, APipeIsNotWaitedForAndItsLinesCountFromTheirArrival) {
    const std::string path = data / "pipe";
    ASSERT_EQ(mkfifo(path.c_str(), S_IRWXU), 0);
    std::ofstream pipe;  // stays open, and must not keep the game from ending
    probe().after(0.2, [&] {
        pipe.open(path);
        pipe << "1\nwait 0.3\n2 0\n" << std::flush;
    });
    run(path);

    ASSERT_THAT(heard.commandTimes, ElementsAre(Ge(0.2), _));
    EXPECT_NEAR(heard.commandTimes[1] - heard.commandTimes[0], 0.3, 1e-9);
}

TEST_F(InAWindow, ABadLineFromATerminalIsReportedAndSkipped) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_EQ(unlockpt(terminal), 0);
    probe().after(0.01, [&] { dprintf(terminal, "1\nfly\n2 0\n"); });
    run(ptsname(terminal));
    close(terminal);

    EXPECT_THAT(heard.commands, ElementsAre(1, 2));
    EXPECT_EQ(log.count(":2: unknown word \"fly\""), 1);
}

}  // namespace
}  // namespace testing_support
