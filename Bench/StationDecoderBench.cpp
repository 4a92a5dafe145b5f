#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Station/StationDecoder.h"

namespace host {
namespace {

constexpr int kRate = 48'000;
constexpr int kCodes = 256;

/// Every code once, each led and followed by two bits of idle tone, under noise.
std::vector<float> busyStation() {
    std::mt19937 random;
    std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
    std::vector<float> sound;
    for (int code = 0; code < kCodes; ++code) {
        for (int bit = -2; bit < burst::kBits + 2; ++bit) {
            const bool isOne = bit < 0 || bit >= burst::kBits || (burst::bitsOf(code) >> bit & 1);
            const double turn = 2 * std::numbers::pi * (isOne ? burst::kOneHertz : burst::kZeroHertz) / kRate;
            for (int i = 0; i < kRate / burst::kBaud; ++i) sound.push_back(0.25 * std::sin(turn * i) + noise(random));
        }
    }
    return sound;
}

/// Listens in blocks of the given size, and reports how much of one core that takes in real time.
void listenToTheStation(benchmark::State& state) {
    const std::vector<float> sound = busyStation();
    const size_t block = state.range(0);
    StationDecoder decoder(kRate);
    const std::clock_t started = std::clock();
    for ([[maybe_unused]] auto _ : state) {
        size_t heard = 0;
        for (size_t start = 0; start < sound.size(); start += block) {
            heard += decoder.feed(std::span(sound).subspan(start, std::min(block, sound.size() - start))).size();
        }
        if (heard != kCodes) {
            state.SkipWithError("commands were lost");
            break;
        }
    }
    const double secondsWorked = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    const double secondsHeard = static_cast<double>(state.iterations() * sound.size()) / kRate;
    state.counters["percent of a core"] = 100 * secondsWorked / secondsHeard;
}
BENCHMARK(listenToTheStation)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace host
