#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Activity/Timeline.h"
#include "Activity/WallClock.h"
#include "Station/Microphone.h"

namespace host {

/// Hands one station command to the game, now.
void deliverCommand(std::int32_t command);

/// Listens to the station while the game has started it and the user permits it, and puts what it hears on the
/// timeline: each command at its place in the stream of sound, plus `kDelay`.
class Recorder {
public:
    /// Longer than sound takes through a device's buffers, so that no command is heard after its stamp.
    static constexpr Duration kDelay = engine::toDuration(0.15);

    /// A `recording`, unless its name is empty, stands for the microphone. Throws `UsageError` if it is of no use.
    Recorder(Timeline& timeline, const WallClock& clock, const std::string& recording);

    void setStarted(bool started);
    void setPermitted(bool permitted);

private:
    struct Recorded {
        int code;
        Duration offset;
    };

    static std::vector<Recorded> decode(const std::string& path);

    bool isListening() const { return isStarted_ && isPermitted_; }
    void flip(bool& condition, bool value);
    void listenToRecording(const std::vector<Recorded>& recording);
    void listenToMicrophone();
    void hear(int code, Duration moment, int take);

    Timeline& timeline_;
    const WallClock& clock_;
    std::optional<std::vector<Recorded>> recording_;
    bool isStarted_ = false;
    bool isPermitted_ = false;
    bool hasMissedMicrophone_ = false;
    /// Counts the times that listening has ended; what was heard before the last of them is not delivered.
    int take_ = 0;
    std::optional<Microphone> microphone_;
};

}  // namespace host
