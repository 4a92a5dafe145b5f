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
constexpr auto kNotStored = "The photo could not be stored.";

}  // namespace

void PhotoPicker::takePicture() {
    if (!needsUser()) return;
    const bool mayUseDevices = !Window::instance().isHeadless();
    beginImport([mayUseDevices] { return mayUseDevices ? takePhoto() : std::nullopt; }, kNoCamera);
}

void PhotoPicker::pickFromAlbum() {
    if (!needsUser()) return;
    dialogs_.choosePhoto([this](const std::optional<std::string>& path) {
        isBusy_ = path.has_value();
        if (path) importFile(*path);
    });
}

/// Begins a request, and deals with it too if it is to be dropped or has its answer prepared.
bool PhotoPicker::needsUser() {
    if (std::exchange(isBusy_, true)) return false;
    const auto path = std::exchange(prepared_, std::nullopt);
    if (path) importFile(*path);
    return !path;
}

void PhotoPicker::importFile(const std::string& path) {
    beginImport([path] { return readPhoto(path); }, kNoPicture);
}

void PhotoPicker::beginImport(Source source, std::string complaint) {
    outcome_ = std::async(std::launch::async, store, std::move(source), std::move(complaint));
    // Simulated time would run away from the work, so there it is waited for.
    if (Window::instance().isHeadless()) return timeline_.post([this] { finish(); });
    timeline_.when([this] { return outcome_.wait_for(Duration::zero()) == std::future_status::ready; },
                   [this] { finish(); });
}

PhotoPicker::Outcome PhotoPicker::store(const Source& source, const std::string& complaint) {
    const auto photo = source();
    if (!photo) return {.complaint = complaint};

    const auto path = freshPicturePath(Files::instance().pathForWriting(vantor::Config::headImage), "photo");
    if (!photo->savePng(path)) return {.complaint = kNotStored};
    return {.storedName = path.filename()};
}

void PhotoPicker::finish() {
    const Outcome outcome = outcome_.get();
    isBusy_ = false;
    if (outcome.storedName.empty()) return dialogs_.showMessageBox(outcome.complaint, "Photo");
    Director::instance().deliver([&] { ImagePickerDelegateAndroid_didFinishPickingImage(outcome.storedName.c_str()); });
}

}  // namespace host
