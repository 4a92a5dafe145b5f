#pragma once

#include <stdexcept>
#include <string>

#include "Platform/Runtime.h"

namespace host {

/// A bad option or script line. The message is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    engine::RuntimeOptions runtime;
    /// Empty for standard input.
    std::string script;
    /// The recording that stands for the microphone, if any.
    std::string recording;
};

}  // namespace host
