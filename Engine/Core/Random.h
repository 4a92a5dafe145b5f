#pragma once

#include <cstdint>
#include <optional>

#include "Core/Service.h"

namespace engine {

class Random : public Service<Random> {
public:
    /// The same seed gives the same numbers on every machine; without one they differ from run to run.
    explicit Random(std::optional<std::uint64_t> seed);

    /// A uniform integer from `lowest` to `highest`, both included.
    int between(int lowest, int highest);

private:
    std::uint64_t state_;
};

}  // namespace engine
