#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "Activity/WallClock.h"
#include "Station/StationDecoder.h"
#include "Station/StreamClock.h"

namespace host {

/// The desktop's default capture device, open for as long as the object lives, with a decoder behind it.
class Microphone {
public:
    /// Called on the device's own thread, with the moment at which the command's burst ended.
    using Listener = std::function<void(int code, engine::Duration moment)>;

    /// Throws an exception with the reason when there is no device that can hear the station.
    Microphone(const WallClock& clock, Listener listener);

    bool isUnplugged() const;

private:
    /// Paused at first. Closing it waits for its thread.
    struct Device {
        explicit Device(Microphone& owner);
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

        std::uint32_t id;
        int sampleRate;
    };

    void hear(std::span<const float> samples);

    const WallClock& clock_;
    Listener listener_;
    // These two need the device's rate, and must outlive its thread.
    std::optional<StationDecoder> decoder_;
    std::optional<StreamClock> streamClock_;
    Device device_;
};

}  // namespace host
