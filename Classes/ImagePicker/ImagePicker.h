#pragma once

#include <string>
#include <string_view>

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

    /// A picked name becomes part of paths that are written and removed, so only a bare file name will do. Any other
    /// is logged.
    static bool acceptsFileName(std::string_view name);
};

}  // namespace vantor
