#pragma once

#include <cstdint>
#include <optional>

#include "Core/Time.h"

namespace host {

/// Tells at what moment a sample of a live stream was heard: by its position, however late its block arrived.
///
/// The arrivals only say where the stream began. They are watched all the same, because a sound card's clock drifts
/// and samples can be lost; left alone, either would in the end put every stamp in the past.
class StreamClock {
public:
    explicit StreamClock(int sampleRate) : sampleRate_(sampleRate) {}

    void addBlock(std::int64_t samples, engine::Duration arrival);
    /// Never earlier than the answer before, so commands keep their order.
    engine::Duration momentOf(std::int64_t position);

private:
    /// A stretch of arrivals. Blocks are often late but never early, so the earliest origin they imply is the truest.
    struct Watch {
        engine::Duration end;
        engine::Duration origin;
    };

    engine::Duration lengthOf(std::int64_t samples) const;

    int sampleRate_;
    std::int64_t position_ = 0;
    engine::Duration origin_{};
    engine::Duration lastMoment_ = engine::Duration::min();
    std::optional<Watch> watch_;
    bool isSettled_ = false;
};

}  // namespace host
