#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Station/StationSignal.h"

namespace host {

/// Finds the station's commands in a stream of mono samples, at any level and under other sound.
/// How the stream is cut into blocks changes nothing in what is found, or where.
class StationDecoder {
public:
    struct Command {
        int code;
        /// The samples from the start of the stream to the one that completed the command, which is the end of its
        /// burst to within a millisecond. It lies in the block that yields the command.
        std::int64_t position;

        bool operator==(const Command&) const = default;
    };

    /// The tones lie above what a slower recording can hold.
    static constexpr int kLowestSampleRate = 40'000;

    /// Throws `std::invalid_argument`, with a message for the user, if the rate is below `kLowestSampleRate`.
    explicit StationDecoder(int sampleRate);

    /// Takes the next block of the stream and answers the commands that were completed in it, in order.
    /// A burst is complete once a little of what follows it has been heard, so end a recording with some silence.
    std::vector<Command> feed(std::span<const float> samples);

private:
    /// The stream is judged in slices, so that one of them always lines up with the sender's bits.
    static constexpr int kSlicesPerBit = 8;
    static constexpr int kSlicesPerBurst = burst::kBits * kSlicesPerBit;

    /// Measures the energy at one frequency over the last bit time.
    class ToneMeter {
    public:
        ToneMeter(int hertz, int sampleRate);
        void add(double sample);
        double endSlice();

    private:
        std::complex<double> turn_;
        std::complex<double> phase_ = 1;
        std::complex<double> sum_;
        std::array<std::complex<double>, kSlicesPerBit> slices_;
        int oldest_ = 0;
    };

    /// The energies of both tones over one bit time.
    struct Tones {
        double one = 0;
        double zero = 0;
    };
    using Burst = std::array<Tones, burst::kBits>;

    double withoutBass(double sample);
    std::optional<int> endSlice();
    Burst burstEndingAt(std::int64_t slice) const;
    static double sharpnessOf(const Burst& heard);
    static std::optional<int> codeOf(const Burst& heard);

    int sampleRate_;
    ToneMeter oneMeter_;
    ToneMeter zeroMeter_;
    std::array<double, 2> lastSamples_{};
    std::int64_t position_ = 0;
    std::int64_t sliceClock_ = 0;

    std::array<Tones, kSlicesPerBurst> history_;
    std::int64_t slice_ = kSlicesPerBurst;  // as if a burst's time of silence had gone before
    std::int64_t deafUntil_ = 0;
    double sharpness_ = 0;
    bool wasSharpening_ = false;
};

}  // namespace host
