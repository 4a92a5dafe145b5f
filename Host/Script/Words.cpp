/*
 * Reads a script line from left to right by shrinking a view of what is left. Each reader looks at
 * the text ahead without its comment and outer blanks, takes its part and moves the view past it.
 * The views point into the caller's line, which must outlive them.
 */
#include "Script/Words.h"

#include <fmt/core.h>

#include "Activity/Options.h"
#include "Core/Text.h"
#include "Script/Number.h"

namespace host {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr double kLargestNumber = 1'000'000;

UsageError expected(std::string_view what, std::string_view found) {
    if (found.empty()) return UsageError(fmt::format("expected {}", what));
    return UsageError(fmt::format("expected {}, not \"{}\"", what, engine::onOneLine(found)));
}

std::string_view firstWordOf(std::string_view text) {
    return text.substr(0, text.find_first_of(kBlanks));
}

}  // namespace

/// What is left, without the comment and the blanks around it.
std::string_view Words::ahead() const {
    std::string_view text = rest_.substr(0, rest_.find('#'));
    // With only blanks left the search gives `npos`; the smaller of the two removes them all, and
    // the next line then yields an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void Words::skipPast(std::string_view taken) {
    // Only the end of `taken` counts, so it must be a view into `rest_` and not a copy.
    rest_ = {taken.end(), rest_.end()};
}

bool Words::isAtNumber() const {
    const std::string_view next = firstWordOf(ahead());
    // A look at the first character only: `12abc` passes too, and is left for the number's reader
    // to judge.
    return next.find_first_of("+-.0123456789") == 0 && next.find('/') == std::string_view::npos;
}

void Words::expectEnd() const {
    if (!isAtEnd()) throw expected("the end of the line", ahead());
}

std::string_view Words::word(std::string_view what) {
    const std::string_view next = firstWordOf(ahead());
    if (next.empty()) throw expected(what, next);
    skipPast(next);
    return next;
}

std::int32_t Words::command() {
    constexpr auto kWhat = "a 32-bit integer";
    const std::string_view text = word(kWhat);
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // Hexadecimal gives the bit pattern, so `0xFFFFFFFF` is -1. If the digits are no good,
        // control falls through to the error at the end.
        if (const auto bits = parseNumber<std::uint32_t>(text.substr(2), 16)) return static_cast<std::int32_t>(*bits);
    } else if (const auto value = parseNumber<std::int32_t>(text)) {
        return *value;
    }
    throw expected(kWhat, text);
}

double Words::number(std::string_view what, double lowest, double highest) {
    const std::string_view text = word(what);
    const auto value = parseNumber<double>(text);
    // A value that is not a number fails both comparisons and is refused as well.
    if (value && *value >= lowest && *value <= highest) return *value;
    throw expected(what, text);
}

engine::Vec2 Words::point() {
    const auto coordinate = [this] {
        return static_cast<float>(number("a coordinate", -kLargestNumber, kLargestNumber));
    };
    // Braces guarantee that x is read before y; as arguments in parentheses the two calls could
    // run in either order.
    return {coordinate(), coordinate()};
}

engine::Duration Words::seconds() {
    return engine::toDuration(number("a number of seconds from 0 to a million", 0, kLargestNumber));
}

std::string Words::name(std::string_view what) {
    const std::string_view bare = ahead();
    if (bare.empty()) throw expected(what, bare);
    if (!bare.starts_with('"')) {
        skipPast(bare);
        // An unquoted name may contain blanks: `my file.png # note` gives `my file.png`.
        return std::string(bare);
    }

    // The name may hold quotes of its own: it ends at the first one that ends the line too.
    const std::string_view quoted(bare.begin() + 1, rest_.end());
    // The search covers the raw rest of the line, so a `#` between the quotes belongs to the name.
    // In `"a "b" c"` the first two inner quotes leave text behind them, and only the last one ends
    // the name.
    for (auto end = quoted.find('"'); end != std::string_view::npos; end = quoted.find('"', end + 1)) {
        skipPast(quoted.substr(0, end + 1));
        if (isAtEnd()) return std::string(quoted.substr(0, end));
    }
    throw expected("a closing quote at the end of the line", "");
}

std::string Words::rest() {
    // Emptying `rest_` lets the caller's check for the end of the line pass, even if the text
    // holds a `#`.
    const std::string_view all = std::exchange(rest_, {});
    // Two blanks after the verb leave one in the text. If no blank follows, the line ended there
    // or a comment began, and the text is empty.
    return std::string(all.substr(all.find_first_of(kBlanks) == 0 ? 1 : all.size()));
}

}  // namespace host
