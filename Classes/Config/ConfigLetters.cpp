/*
 * Spells texts as rows of sprites, one picture for each character. A Style holds the measures of
 * one kind of text and the rules that map characters to picture files. spell() walks the text with
 * a pen, and for each character other than a space addLetter() finds the rule, places the picture
 * and answers the advance. The public functions pick a style and may then log the text, give the
 * layer a size or build a frame around the letters. No state is kept between calls.
 */
#include <algorithm>
#include <cctype>

#include "Common/Layout.h"
#include "Core/Log.h"

namespace vantor {
namespace {

/// How some characters are drawn. Lengths are in design units.
struct Rule {
    std::string_view characters;
    std::string_view picture;  ///< {} stands for the character, in lower case
    float y;
    // Taken off the advance after the letter, so that the next picture reaches into this one. It
    // is not multiplied by the style's scale.
    float overlap;
    // Moves the picture but not the pen: a colon in kTitle is drawn 20 units further right, while
    // the next letter starts where it would without the indent.
    float indent = 0;
};

// The scale applies to the pictures alone; start, space and the lengths in the rules are used as
// written. Each style needs a kAny rule, placed after its special ones, because a rule behind it
// is never reached.
struct Style {
    float start;
    float space;
    float scale;
    std::array<Rule, 3> rules;  ///< the first that fits is used
};

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAny;

constexpr auto kPlain = "font_image/letter_{}.png";
constexpr auto kCapital = "font_image/letter_{}_cap.png";
constexpr auto kItalic = "font_image/letter_{}_italic.png";
constexpr auto kItalicCapital = "font_image/letter_{}_cap_italic.png";
constexpr auto kColon = "font_image/letter_colon.png";
constexpr auto kSlash = "font_image/letter_slash.png";
constexpr auto kBattleDigit = "battle/battle_num_{}.png";

// clang-format off
constexpr Style kTitle           {110, 70, 1.25f, {{{kCapitals, kCapital, 18, 19}, {":", kColon, 3, 0, 20},
                                                    {kAny, kPlain, 3, 30}}}};
// Starts at 400 to leave room for the left frame piece, which generateCustomFont10 puts at 0.
constexpr Style kHelpTitle       {400, 70, 1.25f, kTitle.rules};
constexpr Style kHeading         {110, 70, 1.25f, {{{kCapitals, kCapital, 20, 19}, {kAny, kPlain, 3, 30}}}};
constexpr Style kLapBanner       {  0, 20, 0.9f,  {{{kCapitals, kItalicCapital, 20, 19}, {kDigits, kItalic, 10, 15},
                                                    {kAny, kItalic, 3, 30}}}};
constexpr Style kCardDigits      {  0, 20, 1,     {{{kAny, kItalic, 10, 15}}}};
constexpr Style kRingDigits      {  0,  0, 1,     {{{kAny, kBattleDigit, 10, 35}}}};
constexpr Style kAchievementTitle{  0, 70, 1.25f, {{{kCapitals, kCapital, 20, 19}, {"/", kSlash, 3, 30},
                                                    {kAny, kPlain, 3, 30}}}};
constexpr Style kProgress        {  0, 50, 1,     {{{kCapitals, kCapital, 20, 10}, {"/", kSlash, 12, 20},
                                                    {kAny, kPlain, 3, 20}}}};
constexpr Style kSmallHeading    {  0,  0, 0.6f,  {{{kCapitals, kCapital, 8, 9}, {kAny, kPlain, 3, 10}}}};
constexpr Style kHint            {  0, 20, 0.6f,  {{{kCapitals, kItalicCapital, 15, 9}, {".", kItalic, 15, 15},
                                                    {kAny, kItalic, 10, 15}}}};
constexpr Style kCaption         {  0, 20, 0.8f,  {{{kCapitals, kItalicCapital, 15, 25}, {kAny, kItalic, 5, 25}}}};
// clang-format on

/// Over the frame.
constexpr int kLetterZOrder = 1;

struct Lettering {
    Ref<Layer> layer;
    float pen;
};

// The result of the search is dereferenced unchecked, which holds only because each style has a
// kAny rule. The answer points into the style, so the style must outlive it.
const Rule& ruleFor(char character, const Style& style) {
    return *std::ranges::find_if(style.rules, [character](const Rule& rule) {
        return rule.characters == kAny || rule.characters.find(character) != std::string_view::npos;
    });
}

// The rule has been chosen by the original case, so lowering it here loses nothing: 'A' in kTitle
// gives font_image/letter_a_cap.png. A pattern without {}, such as kColon, comes out unchanged.
// The cast matters because tolower is undefined for negative values.
std::string pictureOf(char character, const Rule& rule) {
    const auto lowerCase = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return fmt::format(fmt::runtime(rule.picture), lowerCase);
}

/// Answers how far the pen moves. A character without a picture is left out.
float addLetter(Node& layer, char character, float pen, const Style& style) {
    const Rule& rule = ruleFor(character, style);
    const auto letter = makeSprite(pictureOf(character, rule));
    if (!letter->texture()) return 0;

    // Must come before the box is read below, since the advance is that of the scaled picture.
    // With dividedScale at 1, a plain kTitle letter 100 wide grows to 125 and moves the pen by 125
    // - 30 = 95.
    letter->setScale(style.scale);
    layer.addChildAt(letter, {pen + S(rule.indent), S(rule.y)}, Anchor::kBottomLeft, kLetterZOrder);
    return letter->boundingBox().width() - S(rule.overlap);
}

// The pen it answers has the last letter's overlap already taken off, so it lies short of that
// picture's right edge by this amount.
Lettering spell(std::string_view text, const Style& style) {
    const auto layer = Layer::create();
    float pen = S(style.start);
    for (const char character : text) {
        pen += character == ' ' ? S(style.space) : addLetter(*layer, character, pen, style);
    }
    return {layer, pen};
}

// The pen equals the width because the styles passed here start at 0. The height is 100 units
// whatever the text or scale.
Ref<Layer> spellMeasured(std::string_view text, const Style& style) {
    const Lettering line = spell(text, style);
    line.layer->setContentSize({line.pen, S(100)});
    return line.layer;
}

Ref<Layer> spellLogged(std::string_view text, const Style& style) {
    logLine("generate custom font 3 {}", text);
    return spell(text, style).layer;
}

/// Answers where the piece ends.
float addFramePiece(Node& layer, std::string_view picture, float left) {
    return layer.addChildAt(makeSprite(picture), {left, 0}, Anchor::kBottomLeft)->boundingBox().right();
}

}  // namespace

Ref<Layer> Config::generateCustomFont(std::string_view text) {
    const Lettering line = spell(text, kTitle);
    // The letters come first because the frame's length depends on their pen. The frame still lies
    // behind them, as they have kLetterZOrder.
    const float end = addTiles(*line.layer, "common/title_frame_l.png", {}, line.pen + S(80));
    addFramePiece(*line.layer, "common/title_frame_r.png", end);
    return line.layer;
}

Ref<Layer> Config::generateCustomFontNoFrame(std::string_view text) {
    return spell(text, kHeading).layer;
}

Ref<Layer> Config::generateCustomFont2(std::string_view text) {
    return spell(text, kLapBanner).layer;
}

Ref<Layer> Config::generateCustomFont3(std::string_view text) {
    return spellLogged(text, kCardDigits);
}

Ref<Layer> Config::generateCustomFont4(std::string_view text) {
    return spellLogged(text, kRingDigits);
}

// Uses the same two steps as addLetter, so the names match what the ring loads. Repeated
// characters give repeated names, and a space gets one too, though spell() draws none.
std::vector<std::string> Config::customFont4Pictures(std::string_view characters) {
    std::vector<std::string> pictures;
    for (const char character : characters) pictures.push_back(pictureOf(character, ruleFor(character, kRingDigits)));
    return pictures;
}

Ref<Layer> Config::generateCustomFont5(std::string_view text) {
    return spellMeasured(text, kAchievementTitle);
}

Ref<Layer> Config::generateCustomFont6(std::string_view text) {
    return spellMeasured(text, kProgress);
}

Ref<Layer> Config::generateCustomFont7(std::string_view text) {
    return spellMeasured(text, kSmallHeading);
}

Ref<Layer> Config::generateCustomFont8(std::string_view text) {
    return spell(text, kHint).layer;
}

Ref<Layer> Config::generateCustomFont9(std::string_view text) {
    return spell(text, kCaption).layer;
}

Ref<Layer> Config::generateCustomFont10(std::string_view text) {
    const Lettering line = spell(text, kHelpTitle);
    const float start = addFramePiece(*line.layer, "help/help_tit_bg_l.png", 0);
    const float end = addTiles(*line.layer, "help/help_tit_bg_m.png", {start, 0}, line.pen + S(290));
    addFramePiece(*line.layer, "help/help_tit_bg_r.png", end);
    return line.layer;
}

}  // namespace vantor
