#pragma once

#include <string>

namespace vantor {

class ImagePickerDelegate {
public:
    /// The host has stored the picture under this name in the folder `Config::headImage`.
    virtual void didFinishPickingImage(const std::string& fileName) = 0;

protected:
    /// A page that goes while it is still the receiver leaves none.
    ~ImagePickerDelegate();
};

/// Asks the host for a photo. The answer comes later, if at all.
class ImagePicker {
public:
    static inline ImagePickerDelegate* delegate = nullptr;

    static void showPickerTakePicture();
    static void showPickerAlbum();
};

}  // namespace vantor
