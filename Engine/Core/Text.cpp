/*
 * Converts between UTF-8 and code points, and flattens text to one line. Decoding takes one
 * sequence at a time, and a failed one costs a single byte, so it resumes at the very next byte.
 */
#include "Core/Text.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The lowest character that needs a sequence of this many bytes.
constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};

struct Decoded {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3. ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead};
    // A single one bit marks a continuation byte, which cannot lead.
    if (length == 1 || length > 4 || length > text.size()) return {};

    // Keeps the payload bits: 0xE2 & 0x0F is 2.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
    if (character < kLowestOfLength[length] || character > 0x10FFFF || isSurrogate) return {};
    return {character, length};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, length] = decodeFirst(text);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kLowestOfLength[length]) --length;

        // Only the low byte survives the cast: for length 3, 0x1FE0 leaves 0xE0, so U+20AC starts
        // with 0xE2.
        const unsigned lengthMark = length == 1 ? 0 : 0xFF00U >> length;
        text += static_cast<char>(lengthMark | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

std::string onOneLine(std::string_view text) {
    std::string line;
    for (const char byte : text) {
        if (byte == '\n') {
            line += "\\n";
        } else {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // become `?`.
            line += static_cast<unsigned char>(byte) < ' ' && byte != '\t' ? '?' : byte;
        }
    }
    return line;
}

}  // namespace engine
