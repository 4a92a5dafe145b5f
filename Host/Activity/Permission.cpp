/*
 * Keeps the microphone permission, taking it from the stored setting, a script or the user's reply
 * to a dialog. Each change goes through set, which tells the host, while answer tells the game.
 */
#include "Activity/Permission.h"

#include "Core/Settings.h"
#include "Natives.h"
#include "Scene/Director.h"

namespace host {
namespace {

constexpr auto kGrantedKey = "isMicrophoneGranted";

}  // namespace

Permission::Permission(Timeline& timeline, Dialogs& dialogs, std::function<void(bool)> onChange)
    : timeline_(timeline), dialogs_(dialogs), onChange_(std::move(onChange)) {
    set(engine::Settings::instance().getBool(kGrantedKey, false));
}

void Permission::request() {
    if (isGranted_ || isDictated_) return timeline_.post([this] { answer(); });
    // A second request while the dialog is open is dropped; the one reply serves both.
    if (std::exchange(isAsking_, true)) return;

    dialogs_.askForMicrophone([this](bool granted) {
        isAsking_ = false;
        if (granted) engine::Settings::instance().setBool(kGrantedKey, true);
        // A dictation made while the dialog was open outranks the reply, though a yes is still
        // stored.
        if (!isDictated_) set(granted);
        answer();
    });
}

void Permission::dictate(bool granted) {
    isDictated_ = true;
    set(granted);
}

void Permission::set(bool granted) {
    isGranted_ = granted;
    onChange_(granted);
}

void Permission::answer() const {
    engine::Director::instance().deliver([this] { PermissionDelegateAndroid_didPermissionRequestDone(isGranted_); });
}

}  // namespace host
