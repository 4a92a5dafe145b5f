#pragma once

#include <string>

#include "Common/Layout.h"
#include "Widgets/EditBox.h"

namespace vantor {

class InputBoxDelegate {
public:
    virtual void onFinishInputText(int tag, const std::string& text) = 0;
    virtual void onCancelInputText() = 0;

protected:
    ~InputBoxDelegate() = default;
};

/// Modal entry of one line of text. Its owner keeps it in a `Held`, and opens it with `setText` and `addChild`; it
/// answers once, and leaves the page. A tap beside the field and the buttons counts as OK.
class InputBox : public Layer, private EditBoxDelegate {
public:
    InputBox();
    static Ref<InputBox> create() { return make<InputBox>(); }

    void setMaxLength(std::size_t characters) { editBox->setMaxLength(characters); }
    /// Readies the box for a new answer, which will carry this tag, and takes the keyboard.
    void setText(std::string_view text, int tag);

    InputBoxDelegate* delegate = nullptr;

private:
    void initUI();
    void addListener();
    void ok();
    void cancel();

    void onTouchEnded(const Touch& /*touch*/) override { ok(); }
    void editBoxEditingDidBegin(EditBox& box) override;
    void editBoxEditingDidEnd(EditBox& box) override;
    void editBoxReturn(EditBox& box) override;

    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<EditBox> editBox;
    bool answered = false;
};

}  // namespace vantor
