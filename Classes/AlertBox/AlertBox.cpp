/*
 * Shows a message over a dark layer, with one OK button or with Cancel and OK, as the form decides
 * once at construction. A notice's button just closes it, while a confirmation's buttons go
 * through `report` to the delegate.
 */
#include "AlertBox/AlertBox.h"

namespace vantor {

AlertBox::AlertBox(Form form, std::string_view title) {
    initUI();
    if (form == Form::Notice) {
        initUIOK();
        addListenerOK();
    } else {
        initUIOKAndCancel();
        addListenerOKAndCancel();
    }
    // The label must exist by now; `initUI` has made it with an empty text.
    setTitle(title);
    setTouchEnabled(true);
}

void AlertBox::initUI() {
    addVeil(*this, kBlack.faded(230));
    titleLabel = addChildAt(Label::createWithTTF("", Config::font2, S(120)), screenCenter());
    titleLabel->setAlignment(Label::Alignment::Center);
}

void AlertBox::initUIOK() {
    okButton = TopRow(*this).addButton("options/options_ok.png");
}

void AlertBox::initUIOKAndCancel() {
    TopRow row(*this);
    cancelButton = row.addButton("profile/btn_top_cancel.png");
    okButton = row.addButton("profile/btn_top_ok.png");
}

void AlertBox::addListenerOK() {
    onClickWithSound(*okButton, [this] { removeFromParent(); });
}

void AlertBox::addListenerOKAndCancel() {
    onClickWithSound(*okButton, [this] { report(kOk); });
    onClickWithSound(*cancelButton, [this] {
        // The box has left its parent when the delegate hears of it, and `report` still reads the
        // box, so its owner must hold it until then.
        removeFromParent();
        report(kCancel);
    });
}

void AlertBox::report(int button) const {
    if (delegate != nullptr) delegate->onButtonClick(button);
}

}  // namespace vantor
