/*
 * Finds a glyph for each character and draws it, at the pixel size asked for, into shared atlas
 * pages. `glyphFor` settles which font and index stand for a character, and `pictureOf` takes that
 * answer and renders it on first use. Metrics are in ems and hold for every size, while pictures
 * are kept per font, index and pixel size. FreeType gives a face one current size and one glyph
 * slot, so each rendering sets the size and copies the bitmap out before the next load.
 */
#include "Render/Font.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "Core/Files.h"
#include "Core/StartupError.h"
#include "Core/Text.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Resizing the window asks for ever new glyph sizes; at this many pages the atlas starts afresh.
constexpr int kMostPages = 6;
/// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

// The drawn replacement character, in ems: a diamond that reaches a little below the baseline, with a question mark.
constexpr float kDiamondSide = 0.8f;
// Left clear on both sides, which makes the advance 0.8 + 2 × 0.05 = 0.9 em.
constexpr float kDiamondBearing = 0.05f;
constexpr float kDiamondBottom = -0.1f;
constexpr float kQuestionMarkSize = 0.55f;

// Clamped because a value outside 0 to 1 would not fit the byte; 0.5 gives 128.
std::uint8_t inkOf(float coverage) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
}

// Coverage goes into all four channels, which is white with premultiplied alpha.
Image whiteInkOf(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image image({width + 2 * kMargin, height + 2 * kMargin});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const std::uint8_t ink = bitmap.buffer[row * bitmap.pitch + column];
            image.pixels()[(row + kMargin) * image.size().width + column + kMargin] = {ink, ink, ink, ink};
        }
    }
    return image;
}

}  // namespace

Font::~Font() {
    FT_Done_Face(face_);
}

// With 2048 units to the em, 512 units are 0.25.
float Font::toEms(long units) const {
    return static_cast<float>(units) / face_->units_per_EM;
}

float Font::ascent() const {
    return toEms(face_->ascender);
}

float Font::lineHeight() const {
    return toEms(face_->height);
}

// Looks in this font alone; index 0 means that it lacks the character. The unscaled advance is in
// font units, so it suits every pixel size.
Glyph Font::find(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(face_, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, toEms(advance)};
}

// Tries this font, then the fallback font, then the replacement character by the same route. The
// answer is remembered under the character asked for, so the search runs once for each. The glyph
// may belong to another font, and its `font` must be used to draw it.
Glyph Font::glyphFor(char32_t character) const {
    if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

    // Glyph 0 is the empty box that every font keeps for what it lacks.
    Glyph glyph = find(character);
    if (glyph.index == 0) {
        const Font* fallback = FontCache::instance().get(FontCache::kFallbackFont);
        if (fallback && fallback->find(character).index != 0) {
            glyph = fallback->find(character);
        } else if (character != kReplacementCharacter) {
            // This goes one level deep at most, because the inner call asks for the replacement
            // character itself and so cannot come here again.
            glyph = glyphFor(kReplacementCharacter);
        } else {
            // None of our fonts has one, and an empty box says nothing: it is drawn as the usual diamond instead.
            glyph = {this, Glyph::kDrawnReplacement, kDiamondSide + 2 * kDiamondBearing};
        }
    }
    return glyphs_[character] = glyph;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector shift{};
    // An index means something only in its own face, so a pair with a glyph from another font gets
    // no kerning.
    if (left.font == this && right.font == this) {
        FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    }
    return toEms(shift.x);
}

FontCache::FontCache() {
    if (FT_Init_FreeType(&library_) != 0) throw StartupError("cannot start FreeType");
}

FontCache::~FontCache() {
    // The faces go first: closing the library frees any that are left, and `~Font` would then free
    // them again.
    fonts_.clear();
    FT_Done_FreeType(library_);
}

// The entry is made before the file is opened. One that fails stays null, so later calls answer
// null without trying or reporting again.
const Font* FontCache::get(const std::string& file) {
    const auto [entry, isNew] = fonts_.try_emplace(file);
    if (isNew) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, Files::instance().pathForReading(file).c_str(), 0, &face) == 0) {
            entry->second = std::make_unique<Font>(face);
        } else {
            Files::instance().reportUnreadable(file, "the file is missing or not a font");
        }
    }
    return entry->second.get();
}

// The reference holds until a later call purges the atlas.
const GlyphPicture& FontCache::pictureOf(const Glyph& glyph, int pixelSize) {
    const std::tuple key(glyph.font, glyph.index, pixelSize);
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    // Done before the new picture is added, so a call never purges the picture that it returns.
    if (pageCount_ > kMostPages) purge();

    if (glyph.index == Glyph::kDrawnReplacement) return pictures_[key] = drawReplacement(*glyph.font, pixelSize);

    FT_Face face = glyph.font->face_;
    const bool isRendered = FT_Set_Pixel_Sizes(face, 0, pixelSize) == 0 &&
                            FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0;
    // A space has no rows to draw. It is stored as an empty picture, as is a failed glyph, so
    // neither is rendered again.
    if (!isRendered || face->glyph->bitmap.rows == 0) return pictures_[key];

    const Image image = whiteInkOf(face->glyph->bitmap);
    // From the pen on the baseline to the picture's bottom-left corner, margin included. A bitmap
    // 12 high whose top is 9 above the baseline makes an image 14 high, and 9 + 1 - 14 = -4.
    const Vec2 offset{static_cast<float>(face->glyph->bitmap_left - kMargin),
                      static_cast<float>(face->glyph->bitmap_top + kMargin - image.size().height)};
    return pictures_[key] = addToAtlas(image, offset);
}

// Fills a page with shelves from left to right, each as tall as its tallest image. With 1000 used,
// an image 30 wide passes 1024 and starts the next shelf. That comes before the height check,
// which must see the new shelf's top. Only the newest page is filled.
GlyphPicture FontCache::addToAtlas(const Image& image, Vec2 offset) {
    const auto [width, height] = image.size();
    if (shelfUsed_ + width > kPageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfUsed_ = 0;
    }
    if (!page_ || shelfTop_ + height > kPageSide) {
        page_ = make<Texture>(PixelSize{kPageSide, kPageSide});
        ++pageCount_;
        shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
    }

    page_->write(image, shelfUsed_, shelfTop_);
    const Vec2 corner{static_cast<float>(shelfUsed_), static_cast<float>(shelfTop_)};
    shelfUsed_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);

    const Size size = image.size().asPoints();
    return {page_, {corner / kPageSide, {size.width / kPageSide, size.height / kPageSide}}, {offset, size}};
}

GlyphPicture FontCache::drawReplacement(const Font& font, int pixelSize) {
    const int side = std::max(3, static_cast<int>(std::lround(kDiamondSide * static_cast<float>(pixelSize))));
    Image image({side + 2 * kMargin, side + 2 * kMargin});
    const int width = image.size().width;
    const float half = static_cast<float>(side) / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float distance =
                std::abs(static_cast<float>(column) + 0.5f - half) + std::abs(static_cast<float>(row) + 0.5f - half);
            // The diamond's edge is where the two distances add up to `half`, and the ink fades
            // over one pixel there. At 20 pixels the side is 16 and `half` is 8: column 0 of row 7
            // lies at 7.5 + 0.5 = 8 and gets half ink.
            const std::uint8_t ink = inkOf(half - distance + 0.5f);
            image.pixels()[(row + kMargin) * width + column + kMargin] = {ink, ink, ink, ink};
        }
    }

    // The question mark is cut out of the diamond, centred on it.
    FT_Face face = font.face_;
    const auto markSize = static_cast<FT_UInt>(std::max(1L, std::lround(kQuestionMarkSize * pixelSize)));
    const unsigned mark = FT_Get_Char_Index(face, '?');
    // A font without a question mark leaves the diamond whole.
    if (mark != 0 && FT_Set_Pixel_Sizes(face, 0, markSize) == 0 &&
        FT_Load_Glyph(face, mark, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // Cropped to the diamond's square, so that the loop stays inside the image.
        const int markWidth = std::min(static_cast<int>(bitmap.width), side);
        const int markHeight = std::min(static_cast<int>(bitmap.rows), side);
        const int left = kMargin + (side - markWidth) / 2;
        const int top = kMargin + (side - markHeight) / 2;
        for (int row = 0; row < markHeight; ++row) {
            for (int column = 0; column < markWidth; ++column) {
                Color& pixel = image.pixels()[(top + row) * width + left + column];
                const float cut = static_cast<float>(bitmap.buffer[row * bitmap.pitch + column]) / 255;
                // What the mark covers fully becomes clear, and its soft edges keep a part of the
                // diamond's ink.
                const std::uint8_t ink = inkOf(static_cast<float>(pixel.alpha) / 255 * (1 - cut));
                pixel = {ink, ink, ink, ink};
            }
        }
    }

    const Vec2 offset{kDiamondBearing * static_cast<float>(pixelSize) - kMargin,
                      kDiamondBottom * static_cast<float>(pixelSize) - kMargin};
    return addToAtlas(image, offset);
}

// With no page, the next `addToAtlas` makes one and resets the shelves itself. The glyphs that
// fonts remember stay good, since they hold no picture.
void FontCache::purge() {
    pictures_.clear();
    page_ = nullptr;
    pageCount_ = 0;
}

}  // namespace engine
