#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace testing_support {

/// Random choices that follow from a seed alone, and that leave the game's own random numbers as they are.
class Dice {
public:
    explicit Dice(int seed) : bits_(seed) {}

    /// Both ends are included.
    int between(int lowest, int highest) {
        const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
        return static_cast<int>(lowest + static_cast<std::int64_t>(bits_() % choices));
    }

    bool oneIn(int count) { return between(1, count) == 1; }

    /// The list must not be empty.
    auto pick(const auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

private:
    std::mt19937_64 bits_;
};

}  // namespace testing_support
