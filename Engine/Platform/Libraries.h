#pragma once

namespace engine {

/// SDL and the libraries on it, readied on the main thread before the engine starts a thread of its own.
class Libraries {
public:
    Libraries();
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
};

}  // namespace engine
