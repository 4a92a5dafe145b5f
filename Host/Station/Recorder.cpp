#include "Station/Recorder.h"

#include "Activity/Options.h"
#include "Core/Log.h"
#include "Natives.h"
#include "Platform/WindowEvents.h"
#include "Station/Recording.h"
#include "Station/StationDecoder.h"

namespace host {
namespace {

constexpr auto kScriptsStillWork = "commands now come from script lines only";

}  // namespace

void deliverCommand(std::int32_t command) {
    engine::Director::instance().deliver([command] { VTRecorderDelegateAndroid_getCMD(command); });
}

Recorder::Recorder(Timeline& timeline, const WallClock& clock, const std::string& recording)
    : timeline_(timeline), clock_(clock) {
    if (!recording.empty()) recording_ = decode(recording);
}

std::vector<Recorder::Recorded> Recorder::decode(const std::string& path) try {
    const Recording sound = readWav(path);
    std::vector<Recorded> recorded;
    for (const auto& [code, position] : StationDecoder(sound.sampleRate).feed(sound.samples)) {
        recorded.push_back({code, engine::toDuration(static_cast<double>(position) / sound.sampleRate)});
    }
    return recorded;
} catch (const std::exception& error) {
    throw UsageError(std::string("--listen: ") + error.what());
}

void Recorder::setStarted(bool started) {
    flip(isStarted_, started);
}

void Recorder::setPermitted(bool permitted) {
    flip(isPermitted_, permitted);
}

void Recorder::flip(bool& condition, bool value) {
    const bool wasListening = isListening();
    condition = value;
    if (isListening() == wasListening) return;

    if (!isListening()) {
        microphone_.reset();
        ++take_;
    } else if (recording_) {
        listenToRecording(*recording_);
    } else {
        listenToMicrophone();
    }
}

void Recorder::listenToRecording(const std::vector<Recorded>& recording) {
    for (const auto& [code, offset] : recording) hear(code, timeline_.now() + offset, take_);
}

void Recorder::listenToMicrophone() try {
    microphone_.emplace(clock_, [this, take = take_](int code, Duration moment) {
        hear(code, moment, take);
        engine::interruptEventWait();
    });
    timeline_.when([this] { return !microphone_ || microphone_->isUnplugged(); },
                   [this] {
                       if (microphone_) engine::logLine("The microphone was unplugged; {}", kScriptsStillWork);
                       microphone_.reset();
                   });
} catch (const std::exception& error) {
    if (!std::exchange(hasMissedMicrophone_, true))
        engine::logLine("No microphone ({}); {}", error.what(), kScriptsStillWork);
}

void Recorder::hear(int code, Duration moment, int take) {
    timeline_.at(moment + kDelay, [this, code, take] {
        if (take == take_) deliverCommand(code);
    });
}

}  // namespace host
