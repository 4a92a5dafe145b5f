/*
 * Edits one line of text through a label, a caret and the keyboard input. The text is kept twice:
 * as code points, which the caret index counts, and as UTF-8 in the label, which measures and
 * shows it. Typing and deleting go through replace, which updates both, moves the caret and tells
 * the delegate. Every change of caret, text or editing state ends in moveCaret, which also slides
 * the label and restarts the blinking.
 */
#include "Widgets/EditBox.h"

#include <algorithm>

#include "Core/Text.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/Actions.h"
#include "Scene/Input.h"
#include "Scene/Layer.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 3;
constexpr float kCaretHeightInEms = 1.1f;
constexpr double kBlinkSeconds = 0.5;

// Covers line breaks and tabs too, which keeps typed text on one line.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

EditBox::EditBox(Size size, const std::string& background, float fontSize, Color textColor)
    : background_(TextureCache::instance().get(background)) {
    Node::setContentSize(size);
    const Vec2 start{kPadding, size.height / 2};
    label_ = addChildAt(Label::createWithSystemFont("", fontSize), start, Anchor::kLeft);
    label_->setColor(textColor);
    caret_ =
        addChildAt(ColorLayer::create(textColor, {kCaretWidth, fontSize * kCaretHeightInEms}), start, Anchor::kCenter);
    caret_->setVisible(false);
}

EditBox::~EditBox() {
    // Input was given a reference to this box, which must not outlive it.
    if (isEditing_) Input::instance().endTyping(*this);
}

void EditBox::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    // The label comes before moveCaret, which measures the text in it.
    label_->setText(text);
    moveCaret(characters_.size());
}

void EditBox::beginEditing() {
    // Asked for on every call, but the caret and delegate are only dealt with when editing starts.
    Input::instance().beginTyping(*this);
    if (std::exchange(isEditing_, true)) return;
    // The index stays the same; the call makes the caret visible now that isEditing_ is set.
    moveCaret(caretIndex_);
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing() {
    // Both the return key and leaving the scene lead here, and only the first call has an effect.
    if (!std::exchange(isEditing_, false)) return;
    Input::instance().endTyping(*this);
    moveCaret(caretIndex_);
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::onPress(TouchEvent event, const Touch& touch) {
    if (event != TouchEvent::Ended) return;
    moveCaret(indexNearest(label_->fromScene(touch.location).x));
    beginEditing();
}

void EditBox::insertText(std::string_view utf8) {
    std::u32string typed = decodeUtf8(utf8);
    std::erase_if(typed, isControl);
    // A text that was set may exceed the limit. With 12 characters and a limit of 10, the min
    // gives 10 - 10 = 0, where a plain unsigned subtraction would wrap round.
    const std::size_t room = maxLength_ - std::min(maxLength_, characters_.size());
    if (room > 0 && !typed.empty()) replace(caretIndex_, 0, typed.substr(0, room));
}

void EditBox::pressEditKey(EditKey key) {
    const bool isAtStart = caretIndex_ == 0;
    const bool isAtEnd = caretIndex_ == characters_.size();
    switch (key) {
        case EditKey::Backspace:
            if (!isAtStart) replace(caretIndex_ - 1, 1, {});
            break;
        case EditKey::Delete:
            if (!isAtEnd) replace(caretIndex_, 1, {});
            break;
        case EditKey::Left:
            if (!isAtStart) moveCaret(caretIndex_ - 1);
            break;
        case EditKey::Right:
            if (!isAtEnd) moveCaret(caretIndex_ + 1);
            break;
        case EditKey::Home: moveCaret(0); break;
        case EditKey::End: moveCaret(characters_.size()); break;
        case EditKey::Return:
            if (delegate_) delegate_->editBoxReturn(*this);
            endEditing();
            break;
    }
}

void EditBox::replace(std::size_t start, std::size_t count, std::u32string_view replacement) {
    label_->setText(encodeUtf8(characters_.replace(start, count, replacement)));
    moveCaret(start + replacement.size());
    if (delegate_) delegate_->editBoxTextChanged(*this);
}

// Passes each character whose middle lies left of x. For character edges at 0, 10 and 30 the
// middles are 5 and 20, so x = 12 gives index 1. Empty text gives 0.
std::size_t EditBox::indexNearest(float x) const {
    const auto middleOf = [this](std::size_t index) {
        return (label_->offsetOfCharacter(index) + label_->offsetOfCharacter(index + 1)) / 2;
    };
    std::size_t index = 0;
    while (index < characters_.size() && middleOf(index) < x) ++index;
    return index;
}

// The index may be at most the number of characters, and the label must already show the current
// text.
void EditBox::moveCaret(std::size_t index) {
    caretIndex_ = index;

    // The text slides no further than the caret needs, and never leaves a gap while some of it is out of view.
    const float room = std::max(contentSize().width - 2 * kPadding, 0.0f);
    const float caretOffset = label_->offsetOfCharacter(index);
    const float overflow = std::max(label_->contentSize().width - room, 0.0f);
    // Keeps the present slide unless the caret would leave the room. With room 100, text 150 wide,
    // no slide yet and the caret at 130, slid becomes 30: the label goes to 12 - 30 = -18 and the
    // caret to 112, the right end of the room.
    const float slid = std::clamp(kPadding - label_->position().x, caretOffset - room, caretOffset);
    label_->setPosition({kPadding - std::clamp(slid, 0.0f, overflow), label_->position().y});
    caret_->setPosition(label_->position() + Vec2{caretOffset, 0});

    // Blinking starts afresh, so the caret stays lit while keys are pressed.
    caret_->stopAllActions();
    // The stopped blinking may have left the caret in either state.
    caret_->setVisible(isEditing_);
    if (!isEditing_) return;
    // The caret runs this action itself, so a captured Ref would let the action keep its own node
    // alive.
    const auto toggle = [caret = caret_.get()] { caret->setVisible(!caret->isVisible()); };
    caret_->run(repeatForever(sequence(delay(kBlinkSeconds), call(toggle))));
}

std::optional<Appearance> EditBox::appearance() const {
    if (!background_) return std::nullopt;
    return Appearance{Appearance::Kind::Picture, background_->name()};
}

void EditBox::draw(Renderer& renderer, const Transform& transform, Color tint) {
    if (background_) renderer.drawPicture(transform, contentBox(), *background_, kWholeTexture, tint);
}

}  // namespace engine
