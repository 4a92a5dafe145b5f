#include "Station/StationDecoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace host {
namespace {

// In every bit one tone must have this many times the other's energy; noise seldom manages that thirty times over.
constexpr double kLeastContrast = 2;
// A tone keeps its level through a burst. A bit further off than this factor is a drop-out or a bang, not a bit.
constexpr double kWidestSpread = 16;

class LevelRange {
public:
    void include(double energy) {
        least_ = std::min(least_, energy);
        most_ = std::max(most_, energy);
    }
    bool isSteady() const { return most_ <= kWidestSpread * least_; }

private:
    double least_ = std::numeric_limits<double>::infinity();
    double most_ = 0;
};

int checkedRate(int sampleRate) {
    if (sampleRate >= StationDecoder::kLowestSampleRate) return sampleRate;
    throw std::invalid_argument(fmt::format("a sample rate of {} Hz is too low for the station, which needs {} Hz",
                                            sampleRate, StationDecoder::kLowestSampleRate));
}

}  // namespace

StationDecoder::ToneMeter::ToneMeter(int hertz, int sampleRate)
    : turn_(std::polar(1.0, 2 * std::numbers::pi * hertz / sampleRate)) {}

void StationDecoder::ToneMeter::add(double sample) {
    sum_ += sample * phase_;
    phase_ *= turn_;
}

double StationDecoder::ToneMeter::endSlice() {
    slices_[oldest_] = std::exchange(sum_, 0);
    oldest_ = (oldest_ + 1) % kSlicesPerBit;
    // Summed afresh each time: a running sum would never forget one sample that is not a number.
    return std::norm(std::reduce(slices_.begin(), slices_.end()));
}

StationDecoder::StationDecoder(int sampleRate)
    : sampleRate_(checkedRate(sampleRate)),
      oneMeter_(burst::kOneHertz, sampleRate),
      zeroMeter_(burst::kZeroHertz, sampleRate) {}

std::vector<StationDecoder::Command> StationDecoder::feed(std::span<const float> samples) {
    std::vector<Command> commands;
    for (const float sample : samples) {
        const double treble = withoutBass(sample);
        oneMeter_.add(treble);
        zeroMeter_.add(treble);
        ++position_;

        sliceClock_ += burst::kBaud * kSlicesPerBit;
        if (sliceClock_ < sampleRate_) continue;
        sliceClock_ -= sampleRate_;
        if (const auto code = endSlice()) commands.push_back({*code, position_});
    }
    return commands;
}

// Music and voices are far louder than the station, and would leak into the meters.
double StationDecoder::withoutBass(double sample) {
    const double secondDifference = sample - 2 * lastSamples_[0] + lastSamples_[1];
    lastSamples_ = {sample, lastSamples_[0]};
    return secondDifference;
}

// Bits are read only where they are sharpest. Anywhere else a missing bit could borrow its neighbour's tone.
std::optional<int> StationDecoder::endSlice() {
    const std::int64_t previous = slice_++;
    history_[slice_ % kSlicesPerBurst] = {oneMeter_.endSlice(), zeroMeter_.endSlice()};

    const double before = std::exchange(sharpness_, sharpnessOf(burstEndingAt(slice_)));
    const bool isSharpening = sharpness_ > before;
    const bool hasPeaked = std::exchange(wasSharpening_, isSharpening) && !isSharpening;
    if (!hasPeaked || slice_ < deafUntil_) return std::nullopt;

    const auto code = codeOf(burstEndingAt(previous));
    // No bit may serve in two commands; the next burst can end a whole burst later at the soonest.
    if (code) deafUntil_ = slice_ + kSlicesPerBurst - kSlicesPerBit;
    return code;
}

StationDecoder::Burst StationDecoder::burstEndingAt(std::int64_t slice) const {
    Burst heard;
    for (int bit = 0; bit < burst::kBits; ++bit) {
        heard[bit] = history_[(slice + (bit + 1) * kSlicesPerBit) % kSlicesPerBurst];
    }
    return heard;
}

double StationDecoder::sharpnessOf(const Burst& heard) {
    double sharpness = 0;
    for (const auto& [one, zero] : heard) sharpness += std::abs(one - zero);
    return sharpness;
}

std::optional<int> StationDecoder::codeOf(const Burst& heard) {
    std::uint32_t bits = 0;
    LevelRange ones, zeros;  // kept apart, since a room or a loudspeaker may favour one tone
    for (int bit = 0; bit < burst::kBits; ++bit) {
        const auto& [one, zero] = heard[bit];
        if (one > kLeastContrast * zero) {
            bits |= 1u << bit;
            ones.include(one);
        } else if (zero > kLeastContrast * one) {
            zeros.include(zero);
        } else {
            return std::nullopt;
        }
    }
    const std::uint8_t code = burst::codeIn(bits);
    if (bits != burst::bitsOf(code) || !ones.isSteady() || !zeros.isSteady()) return std::nullopt;
    return code;
}

}  // namespace host
