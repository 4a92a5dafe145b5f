#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "Core/Service.h"
#include "Render/Texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;

struct Glyph {
    /// Stands for the replacement character where no font has one: the engine draws it itself.
    static constexpr unsigned kDrawnReplacement = ~0U;

    const Font* font = nullptr;
    unsigned index = 0;
    float advance = 0;
};

/// A glyph as it lies in the atlas.
struct GlyphPicture {
    Ref<Texture> page;  ///< null for a glyph without ink
    Rect source;        ///< in shares of the page
    Rect box;           ///< in pixels from the pen, y upwards
};

/// One font file. Lengths are in ems, so text is laid out alike at every resolution.
class Font {
public:
    explicit Font(FT_FaceRec_* face) : face_(face) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent() const;
    float lineHeight() const;
    /// A character that this font lacks comes from the fallback font, or else is drawn as a replacement.
    Glyph glyphFor(char32_t character) const;
    float kerning(const Glyph& left, const Glyph& right) const;

private:
    friend class FontCache;

    Glyph find(char32_t character) const;
    float toEms(long units) const;

    FT_FaceRec_* face_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

/// The fonts in use, and the atlas that their glyphs are drawn from.
class FontCache : public Service<FontCache> {
public:
    static constexpr auto kSystemFont = "fonts/LiberationSans-Regular.ttf";
    static constexpr auto kFallbackFont = "fonts/DroidSansFallback.ttf";

    FontCache();
    ~FontCache();

    /// Null for a missing or broken file, which is logged once.
    const Font* get(const std::string& file);
    const GlyphPicture& pictureOf(const Glyph& glyph, int pixelSize);
    void purge();

private:
    GlyphPicture addToAtlas(const Image& image, Vec2 offset);
    GlyphPicture drawReplacement(const Font& font, int pixelSize);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::tuple<const Font*, unsigned, int>, GlyphPicture> pictures_;

    // The atlas is filled in shelves, page after page.
    Ref<Texture> page_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace engine
