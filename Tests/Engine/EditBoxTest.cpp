/*
 * Feeds keys, text and taps to an edit box and checks its text, the delegate calls it makes and
 * where its caret stands. The fixture is the box's delegate and starts editing at once, so each
 * test begins with the keyboard in the box's hands. The caret is found by comparing two frames, as
 * nothing else blinks.
 */
#include "Support/EngineTest.h"
#include "Widgets/EditBox.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using enum EditKey;

/// The box runs from x 100 to 300.
class EditBoxes : public EngineTest, EditBoxDelegate {
protected:
    EditBoxes() {
        // Set before editing begins, so that the first "begin" is recorded.
        box->setDelegate(this);
        box->beginEditing();
        page->addChildAt(box, {200, 150});
    }
    // The page still holds the box when this object's members are gone, so the box must forget its
    // delegate first.
    ~EditBoxes() override { box->setDelegate(nullptr); }

    void press(std::initializer_list<EditKey> keys) {
        for (const EditKey key : keys) input.pressEditKey(key);
    }

    /// Found as what blinks: the column that is black now and white half a second later.
    std::optional<int> caretColumn() {
        const Image lit = director.captureFrame();
        wait(0.5);
        const Image unlit = director.captureFrame();
        for (int column = 0; column < kScreen.width; ++column) {
            // Row 137 from the top crosses the box, which covers y 120 to 180. The caret must be
            // in its visible half when this is called.
            if (lit.at(column, 137) == kBlack && unlit.at(column, 137) == kWhite) return column;
        }
        return std::nullopt;
    }

    Ref<EditBox> box = EditBox::create({200, 60}, pictureFile({8, 8}), 30, kBlack);
    std::vector<std::string> calls;

private:
    void editBoxEditingDidBegin(EditBox& /*box*/) override { calls.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox& /*box*/) override { calls.emplace_back("end"); }
    void editBoxTextChanged(EditBox& changed) override { calls.push_back(changed.text()); }
    void editBoxReturn(EditBox& /*box*/) override { calls.emplace_back("return"); }
};

TEST_F(EditBoxes, KeysEditWholeCharactersAtTheCaret) {
    box->setText("añ語z");
    // Right and Delete do nothing at the end of the text. Left steps before the z, and Backspace
    // removes the whole 語, not one of its bytes.
    press({Right, Delete, Left, Backspace});
    EXPECT_EQ(box->text(), "añz");
    // Left and Backspace do nothing at the start; Right and Delete then remove the ñ. Tab and
    // newline are dropped from what is typed next.
    press({Home, Left, Backspace, Right, Delete});
    input.typeText("é\t\n");
    press({End});
    input.typeText("\xff");
    EXPECT_EQ(box->text(), "aéz\uFFFD");
}

TEST_F(EditBoxes, TheLimitCountsCharactersAndNeverCostsWhatIsAlreadyThere) {
    box->setMaxLength(4);
    box->setText("語語");
    press({Home});
    // Two places are free, so two of the three characters go in.
    input.typeText("日本人");
    input.typeText("x");
    EXPECT_EQ(box->text(), "日本語語");

    box->setText("too long");
    input.typeText("x");
    EXPECT_EQ(box->text(), "too long");
}

TEST_F(EditBoxes, ReturnOrLeavingGivesUpTheKeyboardAndATapTakesItAgain) {
    input.typeText("a");
    press({Return});
    EXPECT_FALSE(input.typeText("lost"));
    EXPECT_EQ(caretColumn(), std::nullopt);

    // The tap lands left of the "a" and puts the caret before it, hence "ba".
    tap({105, 150});
    input.typeText("b");
    pushPage();
    EXPECT_FALSE(input.typeText("lost"));
    EXPECT_THAT(calls, ElementsAre("begin", "a", "return", "end", "begin", "ba", "end"));
}

TEST_F(EditBoxes, ABoxThatIsDroppedBeforeItWasShownLetsGoOfTheKeyboard) {
    // The temporary box is gone at the end of this statement, and the keyboard does not go back to
    // the fixture's box.
    EditBox::create({200, 60}, "", 30, kBlack)->beginEditing();
    EXPECT_FALSE(input.typeText("lost"));
}

TEST_F(EditBoxes, TheCaretStaysInViewInALongText) {
    input.typeText(std::string(60, '.'));
    EXPECT_THAT(caretColumn(), testing::Optional(testing::AllOf(testing::Gt(280), testing::Lt(300))));
    press({Home});
    EXPECT_THAT(caretColumn(), testing::Optional(testing::AllOf(testing::Gt(100), testing::Lt(120))));
}

}  // namespace
}  // namespace testing_support
