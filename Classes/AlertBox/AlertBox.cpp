#include "AlertBox/AlertBox.h"

namespace vantor {

AlertBox::AlertBox(Form form, std::string_view title) {
    initUI();
    if (form == Form::Notice) {
        initUIOK();
    } else {
        initUIOKAndCancel();
    }
    setTitle(title);
    setTouchEnabled(true);
}

void AlertBox::initUI() {
    addVeil(*this, kBlack.faded(230));
    titleLabel = addChildAt(Label::createWithTTF("", Config::font2, S(120)), screenCenter());
    titleLabel->setAlignment(Label::Alignment::Center);
}

void AlertBox::initUIOK() {
    onClickWithSound(*TopRow(*this).addButton("options/options_ok.png"), [this] { removeFromParent(); });
}

void AlertBox::initUIOKAndCancel() {
    TopRow row(*this);
    onClickWithSound(*row.addButton("profile/btn_top_cancel.png"), [this] {
        removeFromParent();
        report(kCancel);
    });
    onClickWithSound(*row.addButton("profile/btn_top_ok.png"), [this] { report(kOk); });
}

void AlertBox::report(int button) const {
    if (delegate != nullptr) delegate->onButtonClick(button);
}

}  // namespace vantor
