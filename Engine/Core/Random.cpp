#include "Core/Random.h"

#include <random>

namespace engine {

Random::Random(std::optional<std::uint64_t> seed) : state_(seed ? *seed : std::random_device()()) {}

int Random::between(int lowest, int highest) {
    // SplitMix64. With 64 bits to draw from, the bias of the remainder is far below anything a game can show.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;

    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(bits % choices));
}

}  // namespace engine
