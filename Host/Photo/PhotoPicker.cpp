/*
 * Both requests end in one import: a worker thread obtains the picture and writes it as a PNG,
 * then `finish` tells the game the stored name or shows the user a complaint. `isBusy_` spans the
 * whole request, from `needsUser` to `finish` or a dismissed album dialog, so `outcome_` serves
 * one import at a time.
 */
#include "Photo/PhotoPicker.h"

#include "Activity/FreshName.h"
#include "Config/Config.h"
#include "Core/Files.h"
#include "Natives.h"
#include "Photo/Photo.h"
#include "Platform/Window.h"
#include "Scene/Director.h"

namespace host {
namespace {

using namespace engine;

constexpr auto kNoCamera = "No camera was found.";
constexpr auto kNoPicture = "This file cannot be opened as a picture.";
constexpr auto kTooLarge = "This picture is too large to be opened.";
constexpr auto kNotStored = "The photo could not be stored.";

}  // namespace

void PhotoPicker::takePicture() {
    if (!needsUser()) return;
    const bool mayUseDevices = !Window::instance().isHeadless();
    beginImport([mayUseDevices]() -> std::variant<Image, std::string> {
        auto photo = mayUseDevices ? takePhoto() : std::nullopt;
        if (!photo) return kNoCamera;
        return std::move(*photo);
    });
}

void PhotoPicker::pickFromAlbum() {
    if (!needsUser()) return;
    dialogs_.choosePhoto([this](const std::optional<std::string>& path) {
        // Without a path no import follows to clear the flag, so it is cleared here; otherwise it
        // stays set until `finish`.
        isBusy_ = path.has_value();
        if (path) importFile(*path);
    });
}

/// Begins a request, and deals with it too if it is to be dropped or has its answer prepared.
bool PhotoPicker::needsUser() {
    // A dropped request returns before `prepared_` is touched, so the prepared file still answers
    // a later one.
    if (std::exchange(isBusy_, true)) return false;
    const auto path = std::exchange(prepared_, std::nullopt);
    if (path) importFile(*path);
    return !path;
}

void PhotoPicker::importFile(const std::string& path) {
    // The path is captured by copy, as the worker may outlast the caller's string.
    beginImport([path]() -> std::variant<Image, std::string> {
        auto read = readPhoto(path);
        if (const Refusal* refusal = std::get_if<Refusal>(&read))
            return *refusal == Refusal::TooLarge ? kTooLarge : kNoPicture;
        return std::get<Image>(std::move(read));
    });
}

void PhotoPicker::beginImport(Source source) {
    // `store` is static and works only from its source, so the worker shares no members with the
    // picker.
    outcome_ = std::async(std::launch::async, store, std::move(source));
    // Simulated time would run away from the work, so there it is waited for.
    if (Window::instance().isHeadless()) return timeline_.post([this] { finish(); });
    // The zero wait only polls, so `get` in `finish` does not block here.
    timeline_.when([this] { return outcome_.wait_for(Duration::zero()) == std::future_status::ready; },
                   [this] { finish(); });
}

PhotoPicker::Outcome PhotoPicker::store(const Source& source) {
    const auto taken = source();
    const Image* photo = std::get_if<Image>(&taken);
    if (!photo) return {.complaint = std::get<std::string>(taken)};

    const auto path = freshPicturePath(Files::instance().pathForWriting(vantor::Config::headImage), "photo");
    if (!photo->savePng(path)) return {.complaint = kNotStored};
    return {.storedName = path.filename()};
}

void PhotoPicker::finish() {
    const Outcome outcome = outcome_.get();
    // Cleared before anyone is told, so that the game may make a new request in answer.
    isBusy_ = false;
    if (outcome.storedName.empty()) return dialogs_.showMessageBox(outcome.complaint, "Photo");
    Director::instance().deliver([&] { ImagePickerDelegateAndroid_didFinishPickingImage(outcome.storedName.c_str()); });
}

}  // namespace host
