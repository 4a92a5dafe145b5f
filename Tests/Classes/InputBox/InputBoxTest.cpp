/*
 * Checks the text box by acting as its delegate: each answer is kept as a line with its tag, so
 * that one comparison covers order, number and text. The box is created once, held by the fixture
 * and added to the home page again for each opening.
 */
#include "Common/Held.h"
#include "InputBox/InputBox.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr auto kField = "design_by_me/textfield.png";

class TextInput : public GameTest, public InputBoxDelegate {
protected:
    TextInput() {
        reachHome();
        box.hold(InputBox::create(), this)->setMaxLength(11);
    }

    void open(std::string_view text, int tag) {
        deliver([&] {
            box->setText(text, tag);
            page<Node>().addChild(Ref(box.get()), 2);
        });
    }

    void onFinishInputText(int tag, const std::string& text) override {
        answers.push_back(fmt::format("{} {}", tag, text));
    }
    void onCancelInputText() override { answers.emplace_back("cancelled"); }

    Held<InputBox> box;
    Names answers;
};

TEST_F(TextInput, EveryOpeningGivesOneAnswerAndNoSound) {
    int tag = 0;
    // The third target lies outside the box. Touching it accepts the text as OK does, and the page
    // beneath must not react, so the app stays on Home.
    for (const auto* target :
         {"profile/btn_top_ok.png", "profile/btn_top_cancel.png", "main_menu/btn_menu_start.png"}) {
        open("Ad", ++tag);
        type("a");
        tap(target);
        EXPECT_FALSE(shows(kField)) << target;
    }
    EXPECT_THAT(answers, ElementsAre("1 Ada", "cancelled", "3 Ada"));
    EXPECT_EQ(pageName(), "Home");
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(TextInput, TheLimitCountsCharactersAndNeitherReturnNorATapOnTheFieldAnswers) {
    open("", 1);
    type("飞行员 {}%s");
    deliver([] { Input::instance().pressEditKey(EditKey::Return); });
    tap(Vec2{boxOf(kField).right() - 5, boxOf(kField).center().y});
    type("0123456789");
    EXPECT_THAT(answers, IsEmpty());

    tap("profile/btn_top_ok.png");
    // The typed text has 8 characters, so only 3 of the 10 digits fit under the limit of 11.
    // Counting bytes would have cut it sooner, as each Chinese character takes three in UTF-8.
    EXPECT_THAT(answers, ElementsAre("1 飞行员 {}%s012"));
    EXPECT_THAT(log.lines(), IsSupersetOf({"start edit", "editbox return", "end edit", "ok click 飞行员 {}%s012"}));
}

}  // namespace
}  // namespace testing_support
