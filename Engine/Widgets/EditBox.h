#pragma once

#include <string>
#include <string_view>

#include "Render/Label.h"
#include "Widgets/Widget.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox& /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox& /*box*/) {}
    /// For what the user changes, not for `setText`.
    virtual void editBoxTextChanged(EditBox& /*box*/) {}
    /// The return key; editing ends after it.
    virtual void editBoxReturn(EditBox& /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of text in the system font, edited with the keyboard. The text slides to keep the caret in view.
class EditBox : public Widget, private TypingTarget {
public:
    /// The background picture is stretched to `size`.
    EditBox(Size size, const std::string& background, float fontSize, Color textColor);
    ~EditBox() override;
    static Ref<EditBox> create(Size size, const std::string& background, float fontSize, Color textColor) {
        return make<EditBox>(size, background, fontSize, textColor);
    }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    /// In characters, not bytes. It limits what is typed; a longer text that is set is kept whole.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }

    const std::string& text() const { return label_->text(); }
    /// Puts the caret at the end.
    void setText(std::string_view text);

    /// Takes the keyboard as a tap does, even before the box is on the scene. It is given up on leaving the screen.
    void beginEditing();

    bool clipsChildren() const override { return true; }
    std::optional<Appearance> appearance() const override;

protected:
    void onExit() override { endEditing(); }
    void onPress(TouchEvent event, const Touch& touch) override;
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    void insertText(std::string_view utf8) override;
    void pressEditKey(EditKey key) override;

    void endEditing();
    void replace(std::size_t start, std::size_t count, std::u32string_view replacement);
    std::size_t indexNearest(float x) const;
    void moveCaret(std::size_t index);

    Ref<Texture> background_;
    Ref<Label> label_;
    Ref<Node> caret_;
    EditBoxDelegate* delegate_ = nullptr;

    std::u32string characters_;
    std::size_t caretIndex_ = 0;
    std::size_t maxLength_ = std::u32string::npos;
    bool isEditing_ = false;
};

}  // namespace engine
