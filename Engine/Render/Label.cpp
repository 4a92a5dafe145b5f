/*
 * Turns a text into glyphs with pen positions, and draws them from the font cache's atlas. Setters
 * that affect the arrangement drop the stored layout, and the next call of `layout` builds it
 * anew, so measuring and drawing share one result. Positions are in points and independent of
 * resolution; only `drawGlyphs` chooses a pixel size. A shadow is the same glyphs drawn once more.
 */
#include "Render/Label.h"

#include <algorithm>

#include "Core/Text.h"
#include "Render/Renderer.h"

namespace engine {
namespace {

/// Larger glyphs are stretched, since they would crowd the atlas.
constexpr long kLargestPixelSize = 400;

struct Line {
    std::size_t firstGlyph = 0;
    float width = 0;
};

}  // namespace

Label::Label(std::string_view text, const std::string& fontFile, float fontSize)
    : text_(text), font_(FontCache::instance().get(fontFile)), fontSize_(fontSize) {
    setAnchor(Anchor::kCenter);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    layout_.reset();
}

void Label::setLineSpacing(float points) {
    lineSpacing_ = points;
    layout_.reset();
}

void Label::setContentSize(Size size) {
    fixedSize_ = size;
    layout_.reset();
}

// The index counts placed glyphs, and a line break places none. The result includes the indent of
// a centred line.
float Label::offsetOfCharacter(std::size_t index) const {
    const auto& glyphs = layout().glyphs;
    if (index < glyphs.size()) return glyphs[index].pen.x;
    return glyphs.empty() ? 0 : glyphs.back().pen.x + glyphs.back().glyph.advance * fontSize_;
}

std::optional<Appearance> Label::appearance() const {
    if (text_.empty()) return std::nullopt;
    return Appearance{Appearance::Kind::Text, text_};
}

const Label::Layout& Label::layout() const {
    if (!layout_) layout_ = layOut();
    return *layout_;
}

Label::Layout Label::layOut() const {
    // Without a font the size is zero too, even where a fixed one was set.
    if (!font_) return {};
    const float lineHeight = font_->lineHeight() * fontSize_;

    // First every line from the left edge, with the first baseline at zero.
    Layout result;
    std::vector<Line> lines(1);
    Vec2 pen;
    Glyph previous;
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            // The new line starts at the glyph that will be added next. Two breaks in a row leave
            // a line that owns no glyphs but still takes up height.
            lines.push_back({result.glyphs.size()});
            pen = {0, pen.y - lineHeight - lineSpacing_};
            // Forgotten here, so that no kerning pair spans two lines.
            previous = {};
            continue;
        }
        const Glyph glyph = font_->glyphFor(character);
        pen.x += font_->kerning(std::exchange(previous, glyph), glyph) * fontSize_;
        result.glyphs.push_back({glyph, pen});
        lines.back().width = pen.x += glyph.advance * fontSize_;
    }

    // Then each line to its place in the box.
    const Size textSize{std::ranges::max(lines, {}, &Line::width).width, lineHeight - pen.y};
    result.size = fixedSize_.value_or(textSize);
    // The text's top lies at half the sum of both heights. Two lines of 20 in a box of 100 make
    // (100 + 40) / 2 = 70, and an ascent of 16 puts the first baseline at 54.
    const float firstBaseline = (result.size.height + textSize.height) / 2 - font_->ascent() * fontSize_;
    std::size_t end = result.glyphs.size();
    // Walked backwards, because a line stores only its first glyph: it ends where the line after
    // it begins.
    for (auto line = lines.rbegin(); line != lines.rend(); end = line++->firstGlyph) {
        const float indent = alignment_ == Alignment::Center ? (result.size.width - line->width) / 2 : 0;
        for (std::size_t index = line->firstGlyph; index < end; ++index) {
            result.glyphs[index].pen += {indent, firstBaseline};
        }
    }
    return result;
}

void Label::draw(Renderer& renderer, const Transform& transform, Color tint) {
    // Drawn first, to lie beneath the text, and faded along with it.
    if (shadow_) {
        drawGlyphs(renderer, transform * Transform::translation(shadow_->offset), shadow_->color.faded(tint.alpha));
    }
    drawGlyphs(renderer, transform, tint);
}

void Label::drawGlyphs(Renderer& renderer, const Transform& transform, Color color) const {
    const long exactSize = std::lround(fontSize_ * renderer.pixelsPerPoint());
    const auto pixelSize = static_cast<int>(std::clamp(exactSize, 1L, kLargestPixelSize));
    // Where it can be, a glyph's pixels are put right on the window's, which keeps small text sharp.
    const bool isSharp = transform.isTranslation() && pixelSize == exactSize;
    // Points covered by one pixel of the glyph's picture. A size of 300 at 2 pixels per point
    // wants 600, is held to 400, and so stretches each pixel over 0.75 points.
    const float pixel = isSharp ? 1 / renderer.pixelsPerPoint() : fontSize_ / static_cast<float>(pixelSize);

    for (const auto& [glyph, pen] : layout().glyphs) {
        const GlyphPicture& picture = FontCache::instance().pictureOf(glyph, pixelSize);
        if (!picture.page) continue;
        const Transform atPen = isSharp ? Transform::translation(renderer.snapToPixel(transform.apply(pen)))
                                        : transform * Transform::translation(pen);
        const Rect box{picture.box.origin * pixel, {picture.box.width() * pixel, picture.box.height() * pixel}};
        renderer.drawPicture(atPen, box, *picture.page, picture.source, color);
    }
}

}  // namespace engine
