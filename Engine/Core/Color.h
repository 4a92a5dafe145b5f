/*
 * Colours have eight bits a channel; fading and premultiplying both scale them through one rounded
 * product.
 */
#pragma once

#include <cstdint>

namespace engine {

/// 0 is fully transparent, 255 opaque.
using Opacity = std::uint8_t;

constexpr Opacity kTransparent = 0;
constexpr Opacity kOpaque = 255;

/// The product of two channels that each stand for 0 to 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value: 127 * 200 = 25400 gives 100, where plain division
    // would give 99. A factor of 255 leaves the other unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    Opacity alpha = kOpaque;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color faded(Opacity opacity) const { return {red, green, blue, modulate(alpha, opacity)}; }
    constexpr Color premultiplied() const {
        return {modulate(red, alpha), modulate(green, alpha), modulate(blue, alpha), alpha};
    }
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

}  // namespace engine
