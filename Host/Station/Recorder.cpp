/*
 * Turns station sound, from a microphone or a decoded recording, into commands on the timeline.
 * Two conditions switch listening on and off, and only a change of both taken together starts or
 * stops a source. Each scheduled command carries the number of its take, by which it is dropped if
 * listening has ended since.
 */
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

std::optional<Recorder::Tape> Recorder::decode(const std::string& path) try {
    if (path.empty()) return std::nullopt;
    Recording sound = readWav(path);
    StationDecoder decoder(sound.sampleRate);
    // The decoder needs a little of what follows a burst, and the recording may end with one.
    sound.samples.resize(sound.samples.size() + sound.sampleRate / burst::kBaud);

    Tape tape;
    for (const auto& [code, position] : decoder.feed(sound.samples)) {
        // Position 96,000 at 48,000 Hz becomes an offset of 2 s.
        tape.push_back({code, engine::toDuration(static_cast<double>(position) / sound.sampleRate)});
    }
    return tape;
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
    // Permission given before the game has started listening changes nothing yet; the later start
    // opens the source.
    if (isListening() == wasListening) return;

    if (!isListening()) {
        microphone_.reset();
        ++take_;
    } else if (tape_) {
        listenToTape(*tape_);
    } else {
        listenToMicrophone();
    }
}

void Recorder::listenToTape(const Tape& tape) {
    // The offsets count from now, so each new start plays the tape from its beginning.
    for (const auto& [code, offset] : tape) hear(code, timeline_.now() + offset, take_);
}

void Recorder::listenToMicrophone() try {
    microphone_.emplace(clock_, [this, take = take_](int code, Duration moment) {
        hear(code, moment, take);
        engine::interruptEventWait();
    });
    // The condition also holds once listening has stopped, which ends the watch without a message.
    // After an unplugging the conditions stay set, so a new device is opened only when listening
    // stops and starts again.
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
        // A command stamped 10.00 s is due at 10.15 s; if listening ends at 10.10 s, `take_` has
        // moved on and the command is dropped.
        if (take == take_) deliverCommand(code);
    });
}

}  // namespace host
