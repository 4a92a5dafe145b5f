#pragma once

#include "Common/Layout.h"

namespace vantor {

class AlertBoxDelegate {
public:
    /// `AlertBox::kOk` leaves the box on screen for its owner; at `AlertBox::kCancel` it has closed already.
    virtual void onButtonClick(int button) = 0;

protected:
    ~AlertBoxDelegate() = default;
};

/// A modal message over a dark layer. A touch beside its buttons closes it, and tells nobody.
class AlertBox : public Layer {
public:
    enum class Form { Notice, Confirmation };

    static constexpr int kOk = 0;
    static constexpr int kCancel = 1;

    AlertBox(Form form, std::string_view title);
    /// A notice, which its OK button closes.
    static Ref<AlertBox> create(std::string_view title) { return make<AlertBox>(Form::Notice, title); }
    /// A confirmation, whose OK and Cancel are reported to the delegate. Its owner keeps it in a `Held`.
    static Ref<AlertBox> createWithCancelButton(std::string_view title) {
        return make<AlertBox>(Form::Confirmation, title);
    }

    void setTitle(std::string_view title) { titleLabel->setText(title); }

    AlertBoxDelegate* delegate = nullptr;

private:
    void initUI();
    void initUIOK();
    void initUIOKAndCancel();
    void addListenerOK();
    void addListenerOKAndCancel();
    void report(int button) const;

    void onTouchEnded(const Touch& /*touch*/) override { removeFromParent(); }

    Ref<Button> okButton;
    /// Null in a notice.
    Ref<Button> cancelButton;
    Ref<Label> titleLabel;
};

}  // namespace vantor
