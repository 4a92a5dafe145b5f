#pragma once

#include <cstdint>

/// How a station sends a command. `Docs/station-signal.md` has the whole story.
namespace host::burst {

inline constexpr int kBaud = 300;
inline constexpr int kOneHertz = 18'600;  // also the idle tone
inline constexpr int kZeroHertz = 17'400;

inline constexpr std::uint8_t kFirstByte = 0xA5;
inline constexpr int kBitsPerByte = 10;  // with the start bit and the stop bit
inline constexpr int kBits = 3 * kBitsPerByte;

/// The bits that carry `code`, the first one sent being the lowest.
constexpr std::uint32_t bitsOf(std::uint8_t code) {
    const auto framed = [](std::uint8_t byte) { return 1u << (kBitsPerByte - 1) | byte << 1; };
    return framed(kFirstByte) | framed(code) << kBitsPerByte | framed(~code) << 2 * kBitsPerByte;
}

/// The code that `bits` carry, if they are a burst at all.
constexpr std::uint8_t codeIn(std::uint32_t bits) {
    return static_cast<std::uint8_t>(bits >> (kBitsPerByte + 1));
}

}  // namespace host::burst
