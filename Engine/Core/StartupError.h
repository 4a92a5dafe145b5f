#pragma once

#include <stdexcept>

namespace engine {

/// Something without which the program cannot run is missing. The message is one line for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
