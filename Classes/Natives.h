#pragma once

#include <cstdint>

/// The host's three ways into the game, each named for its host class and method. Main thread only.
extern "C" {

/// One command from the station. It is dropped when no page listens.
void VTRecorderDelegateAndroid_getCMD(std::int32_t command);

/// The name, in UTF-8, under which the host has stored a picked photo in the folder "head_image".
void ImagePickerDelegateAndroid_didFinishPickingImage(const char* fileName);

/// The answer to a request for the microphone; anything but zero grants it.
void PermissionDelegateAndroid_didPermissionRequestDone(std::uint8_t granted);
}
