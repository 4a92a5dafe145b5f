#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace host {

/// Empty unless the whole text is a number that fits. An integer may be given its base.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, auto... base) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace host
