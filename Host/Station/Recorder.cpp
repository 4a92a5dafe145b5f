#include "Station/Recorder.h"

#include "Activity/Options.h"
#include "Natives.h"
#include "Station/Recording.h"
#include "Station/StationDecoder.h"

namespace host {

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
    if (isListening()) return listen();
    ++take_;
}

void Recorder::listen() {
    if (!recording_) return;
    for (const auto& [code, offset] : *recording_) hear(code, timeline_.now() + offset);
}

void Recorder::hear(int code, Duration moment) {
    timeline_.at(moment + kDelay, [this, code, take = take_] {
        if (take == take_) deliverCommand(code);
    });
}

}  // namespace host
