/*
 * Shows a veil, an edit box and two buttons, and turns the first OK or cancel into one call on the
 * delegate. setText starts a round by clearing the answered flag and storing the tag; ok and
 * cancel both set that flag, so whichever comes first wins, and the box then takes itself off the
 * page.
 */
#include "InputBox/InputBox.h"

#include "Core/Log.h"

namespace vantor {

InputBox::InputBox() {
    initUI();
    addListener();
    setTouchEnabled(true);
}

void InputBox::setText(std::string_view text, int tag) {
    answered = false;
    setTag(tag);
    editBox->setText(text);
    editBox->beginEditing();
}

void InputBox::initUI() {
    addVeil(*this, kBlack.faded(200));

    // The picture shows to the left of the edit box as well, which gives the text a margin.
    constexpr auto kField = "design_by_me/textfield.png";
    const Rect field =
        addChildAt(makeSprite(kField), {screenLeft() + S(50), screenTop() - S(80)}, Anchor::kTopLeft)->boundingBox();
    editBox = addChildAt(EditBox::create(field.size, Config::returnPath(kField), S(100), kBlack),
                         field.origin + Vec2{S(50), 0}, Anchor::kBottomLeft);
    editBox->setDelegate(this);

    const auto addButton = [this](std::string_view picture, float right) {
        return addChildAt(makeButton(picture), {right, screenTop() - S(278)}, Anchor::kTopRight);
    };
    cancelButton = addButton("profile/btn_top_cancel.png", screenRight());
    // Placed from the cancel button's left edge, so that button has to exist first.
    okButton = addButton("profile/btn_top_ok.png", cancelButton->boundingBox().left());
}

void InputBox::addListener() {
    okButton->onClick([this] { ok(); });
    cancelButton->onClick([this] { cancel(); });
}

void InputBox::ok() {
    // The OK button and a touch on the layer both lead here. exchange returns the old flag, so a
    // second call finds true and the delegate isn't told twice.
    if (std::exchange(answered, true)) return;
    logLine("ok click {}", editBox->text());
    if (delegate != nullptr) delegate->onFinishInputText(tag(), editBox->text());
    removeFromParent();
}

void InputBox::cancel() {
    if (std::exchange(answered, true)) return;
    if (delegate != nullptr) delegate->onCancelInputText();
    removeFromParent();
}

void InputBox::editBoxEditingDidBegin(EditBox& /*box*/) {
    logLine("start edit");
}

void InputBox::editBoxEditingDidEnd(EditBox& /*box*/) {
    logLine("end edit");
}

void InputBox::editBoxReturn(EditBox& /*box*/) {
    logLine("editbox return");
}

}  // namespace vantor
