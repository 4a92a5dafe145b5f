#pragma once

#include <string>

namespace vantor {

class UtilDelegate {
public:
    virtual void didPermissionRequestDone(bool granted) = 0;

protected:
    ~UtilDelegate() = default;
};

/// What only the host knows: the app's version, and whether the microphone may be used.
class Util {
public:
    /// The page that waits for the answer to `requestPermission`.
    static inline UtilDelegate* delegate = nullptr;

    /// Empty when the host cannot say.
    static std::string getVersion();
    static bool getPermissionStatus();
    static void requestPermission();
    /// Marks the start of a game. The window already keeps the screen awake, so there is nothing to switch.
    static void disableIdleTimer() {}
};

}  // namespace vantor
