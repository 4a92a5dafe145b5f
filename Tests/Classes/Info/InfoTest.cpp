/*
 * Opens the info page from the home menu and checks its version text, its links and both ways
 * back. Opened addresses are read from the printed lines and button sounds from the effects still
 * sounding. The waits in open let the pages settle and keep the sound of the menu tap out of the
 * later counts.
 */
#include "Common/WebAddresses.h"
#include "Home/Home.h"
#include "Support/GameTest.h"
#include "Util/Util.h"

namespace testing_support {
namespace {

using namespace vantor::WebAddress;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class InfoPage : public GameTest {
protected:
    void SetUp() override {
        replaceScene(vantor::Home::createScene);
        open();
    }

    void open() {
        wait(2);
        tap("main_menu/btn_menu_info.png");
        wait(2);
    }

    static std::string opened(std::string_view address) { return fmt::format("open {}", address); }
};

TEST_F(InfoPage, ItShowsTheVersionAndEachLinkOpensItsOwnAddress) {
    EXPECT_TRUE(shows("Aerovex " + vantor::Util::getVersion()));
    for (const auto* link : {"Facebook", "Youtube", "www.example.com"}) tap(link);
    EXPECT_THAT(printed(), ElementsAre(opened(kSocialPage), opened(kVideoChannel), opened(kWebSite)));
    EXPECT_THAT(soundingEffects(), SizeIs(3));
}

TEST_F(InfoPage, ATouchMustBothBeginAndEndOnTheWebPanel) {
    const Vec2 inside = boxOf("info/arrow_about.png").center();
    // Sixty units from the arrow is already off the panel, so each drag has just one end on it.
    const Vec2 outside = inside + Vec2{0, 60};
    drag(inside, outside, 0.1);
    drag(outside, inside, 0.1);
    EXPECT_THAT(printed(), IsEmpty());
}

TEST_F(InfoPage, TheBackKeyLeavesSilentlyAndTheBackButtonWithItsSound) {
    back();
    EXPECT_EQ(pageName(), "Home");
    // The count is zero here and one below, which tells the two ways back apart.
    EXPECT_THAT(soundingEffects(), IsEmpty());

    open();
    tap("profile/btn_top_back.png");
    EXPECT_EQ(pageName(), "Home");
    EXPECT_THAT(soundingEffects(), SizeIs(1));
}

}  // namespace
}  // namespace testing_support
