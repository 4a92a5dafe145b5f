/*
 * Runs a ShareFlow on a bare page against a TestKit, which records each share request and lets a
 * test play the replies. A press starts a screen capture, and the request reaches kit->requests a
 * moment later with the picture's path. Replies go in through report and finishLogin, and their
 * effects are read from the requests, the printed messages and the log. The later tests end a page
 * between two of these steps, to show that neither a capture nor a login carries over to the next
 * page.
 */
#include <filesystem>
#include <optional>

#include "ShareFlow/ShareFlow.h"
#include "Support/GameTest.h"
#include "Support/TestKit.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct SharingPage : Layer {
    explicit SharingPage(const ShareOptions& options) : sharing(*this, options) {}
    ShareFlow sharing;
};

class Sharing : public GameTest {
protected:
    // The kit is optional so that it can be made after launch() and before the home page is
    // reached.
    Sharing() {
        launch();
        kit.emplace();
        reachHome();
    }

    void open(const ShareOptions& values = {}) {
        pushScene([&] { return Scene::create(make<SharingPage>(values)); });
    }
    void leave() {
        deliver([] { Director::instance().popScene(); });
    }
    void pressShare() {
        deliver([this] { page<SharingPage>().sharing.start(); });
    }
    // The wait lets the capture finish. Tests that need it still under way call pressShare alone.
    void share() {
        pressShare();
        wait(0.1);
    }

    std::optional<TestKit> kit;
};

TEST_F(Sharing, APostThatLacksALoginIsSentAgainAfterIt) {
    open({.title = "Quillon", .link = WebAddress::kProductPage});
    share();
    // Only the platform differs between the first post and the repeated one, so it is the one
    // parameter.
    const auto request = [this](SharePlatform platform) {
        return FieldsAre("My Record", "Quillon", data / "ScreenShot.png", WebAddress::kProductPage, platform, true);
    };
    ASSERT_THAT(kit->requests, ElementsAre(request(SharePlatform::UserChooses)));
    EXPECT_THAT(readFile(kit->requests[0].image), StartsWith("\x89PNG"));

    kit->report({ShareState::Fail, "no login", SharePlatform::Facebook});
    EXPECT_EQ(kit->loginRequests, 1);
    // A refused login sends nothing but keeps the post waiting, so the later success still sends
    // it, now to the platform that asked for the login.
    kit->finishLogin(false, "wrong password");
    EXPECT_THAT(kit->requests, SizeIs(1));
    kit->finishLogin(true, "welcome");
    EXPECT_THAT(kit->requests, ElementsAre(_, request(SharePlatform::Facebook)));
    EXPECT_THAT(printed(), IsEmpty());

    // With a login, a failure is the end of it.
    kit->report({ShareState::Fail, "100% {full}", SharePlatform::Facebook});
    EXPECT_EQ(kit->loginRequests, 1);
    // Percent sign and braces come out unchanged, so the error text is not read as a format
    // string.
    EXPECT_THAT(printed(), ElementsAre("message Share: Share failed: 100% {full}"));
}

TEST_F(Sharing, EveryStateIsLoggedAndThreeAreShown) {
    open();
    // Launching has logged lines of its own, so the comparison starts behind them.
    const auto before = std::ssize(log.lines());
    for (int state = 0; state <= 9; ++state) kit->report({static_cast<ShareState>(state), "why"});

    Names expected{" none",
                   " unkonw",
                   " begin",
                   " success",
                   " fail, error:why",
                   " cancelled",
                   " show pancel 3",
                   " show pancel selected 3",
                   " show pancel cancelled 3",
                   ""};
    // State 9 has no text of its own and logs the bare prefix.
    for (std::string& line : expected) line.insert(0, "SharePlugin::onShareState");
    const Names lines = log.lines();
    EXPECT_EQ(Names(lines.begin() + before, lines.end()), expected);
    EXPECT_THAT(printed(), ElementsAre("message Share: Share Success", "message Share: Share failed: why",
                                       "message Share: Share Cancelled"));
}

TEST_F(Sharing, ACaptureThatFailsSharesNothing) {
    // This makes ScreenShot.png a folder with something in it, so no picture can be written under
    // that name.
    std::filesystem::create_directories(data / "ScreenShot.png/in the way");
    open();
    share();
    EXPECT_EQ(log.count("Capture screen failed."), 1);
    EXPECT_THAT(kit->requests, IsEmpty());
}

TEST_F(Sharing, ACaptureThatOutlastsItsPageReachesNobody) {
    open();
    pressShare();
    leave();
    EXPECT_EQ(kit->loginListener(), nullptr);
    EXPECT_EQ(kit->shareListener(), nullptr);

    open();
    // A second page is open by now, so a late capture would have somewhere to go if it were not
    // tied to the first.
    wait(1);
    EXPECT_THAT(kit->requests, IsEmpty());
}

TEST_F(Sharing, ALoginThatOutlastsItsPageSharesNothingFromTheNext) {
    open();
    share();
    kit->report({ShareState::Fail, "no login", SharePlatform::Facebook});
    // The login was asked for by the page that goes away here. Its successor hears the login, as
    // the log shows, and the success report, but has no post of its own to send again.
    replaceScene([] { return Scene::create(make<SharingPage>(ShareOptions{})); });

    kit->finishLogin(true, "welcome");
    kit->report({ShareState::Success, ""});
    EXPECT_THAT(kit->requests, SizeIs(1));
    EXPECT_EQ(log.count("Facebook API - onLogin welcome"), 1);
    EXPECT_THAT(printed(), ElementsAre("message Share: Share Success"));
}

}  // namespace
}  // namespace testing_support
