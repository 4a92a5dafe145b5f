/*
 * Presses the buttons of a confirmation box over the Home page and checks what its delegate hears.
 * The fixture is that delegate: `ask` puts up a box and keeps it in `box`, and `onButtonClick`
 * notes the button together with whether the box was still attached at that moment. OK reports 0
 * and cancel reports 1.
 */
#include "AlertBox/AlertBox.h"
#include "Common/Held.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kQuestion = "Really\nquit?";
constexpr auto kOkButton = "profile/btn_top_ok.png";
constexpr auto kCancelButton = "profile/btn_top_cancel.png";

class Alert : public GameTest, public AlertBoxDelegate {
protected:
    Alert() { reachHome(); }

    void ask() {
        deliver([this] { page<Node>().addChild(box.hold(AlertBox::createWithCancelButton(kQuestion), this), 2); });
    }

    void onButtonClick(int button) override { answers.emplace_back(button, box->parent() != nullptr); }

    Held<AlertBox> box;
    /// The button, and whether the box was still on its page.
    std::vector<std::pair<int, bool>> answers;
};

TEST_F(Alert, OkLeavesAConfirmationToItsOwnerAndCancelClosesItFirst) {
    ask();
    tap(kOkButton);
    tap(kOkButton);
    tap(kCancelButton);
    EXPECT_THAT(answers, ElementsAre(Pair(0, true), Pair(0, true), Pair(1, false)));
    EXPECT_EQ(buttonSounds(), 3);
}

TEST_F(Alert, ATouchElsewhereClosesItSilentlyAndPressesNothingBeneath) {
    ask();
    tap("main_menu/btn_menu_start.png");
    EXPECT_FALSE(shows(kQuestion));
    EXPECT_EQ(pageName(), "Home");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(Alert, ABoxThatItsOwnerHasLetGoOfStillClosesButReportsNoMore) {
    ask();
    // The second box takes the place of the first in `box`, though both are on the page. The first
    // cancel reaches the newer one and is reported; the two taps after it land on the older, which
    // closes without an answer.
    ask();
    tap(kCancelButton);
    tap(kOkButton);
    tap(kCancelButton);
    EXPECT_FALSE(shows(kQuestion));
    EXPECT_THAT(answers, ElementsAre(Pair(1, false)));
}

}  // namespace
}  // namespace testing_support
