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

    struct RecordedCommand {
        int code;
        Duration offset;
    };
    using Tape = std::vector<RecordedCommand>;

    /// The commands in a WAV file; no tape for an empty name. Throws `UsageError` if the file is of no use.
    static std::optional<Tape> decode(const std::string& path);

    /// A tape stands for the microphone, and must outlive the recorder.
    Recorder(Timeline& timeline, const WallClock& clock, const std::optional<Tape>& tape)
        : timeline_(timeline), clock_(clock), tape_(tape) {}

    void setStarted(bool started);
    void setPermitted(bool permitted);

private:
    bool isListening() const { return isStarted_ && isPermitted_; }
    void flip(bool& condition, bool value);
    void listenToTape(const Tape& tape);
    void listenToMicrophone();
    void hear(int code, Duration moment, int take);

    Timeline& timeline_;
    const WallClock& clock_;
    const std::optional<Tape>& tape_;
    bool isStarted_ = false;
    bool isPermitted_ = false;
    bool hasMissedMicrophone_ = false;
    /// Counts the times that listening has ended; what was heard before the last of them is not delivered.
    int take_ = 0;
    std::optional<Microphone> microphone_;
};

}  // namespace host
