#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

/// A number from the environment, with which a test is run longer or differently by hand.
inline int knob(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : usual;
}

inline int firstSeed() {
    return knob("VANTOR_SEED", 1);
}

}  // namespace testing_support
