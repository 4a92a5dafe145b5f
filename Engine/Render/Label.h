#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Render/Font.h"
#include "Scene/Node.h"

namespace engine {

/// A text, white and anchored at its centre until told otherwise. Its box is as high as its font's lines.
/// Setting the text only stores it; glyphs are laid out when the label is next drawn or measured.
class Label : public Node {
public:
    enum class Alignment { Left, Center };

    Label(std::string_view text, const std::string& fontFile, float fontSize);
    static Ref<Label> createWithTTF(std::string_view text, const std::string& fontFile, float fontSize) {
        return make<Label>(text, fontFile, fontSize);
    }
    static Ref<Label> createWithSystemFont(std::string_view text, float fontSize) {
        return make<Label>(text, FontCache::kSystemFont, fontSize);
    }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    void setAlignment(Alignment alignment);
    /// Points added between two lines; may be negative.
    void setLineSpacing(float points);
    /// Gives the label a fixed box, in which the text is centred vertically. Text is never wrapped.
    void setContentSize(Size size) override;
    void enableShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }

    Size contentSize() const override { return layout().size; }
    /// Where the character with this index begins, from the label's left edge; past the last one, where that ends.
    float offsetOfCharacter(std::size_t index) const;

    std::optional<Appearance> appearance() const override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    struct PlacedGlyph {
        Glyph glyph;
        Vec2 pen;
    };

    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        Size size;
    };

    struct Shadow {
        Color color;
        Vec2 offset;
    };

    const Layout& layout() const;
    Layout layOut() const;
    void drawGlyphs(Renderer& renderer, const Transform& transform, Color color) const;

    std::string text_;
    const Font* font_;
    float fontSize_;
    Alignment alignment_ = Alignment::Left;
    float lineSpacing_ = 0;
    std::optional<Size> fixedSize_;
    std::optional<Shadow> shadow_;
    mutable std::optional<Layout> layout_;
};

}  // namespace engine
