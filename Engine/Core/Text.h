#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Every byte that is not part of a valid UTF-8 sequence becomes a replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The text with each line break written as `\n` and other control characters as `?`.
std::string onOneLine(std::string_view text);

}  // namespace engine
