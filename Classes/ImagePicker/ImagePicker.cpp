/*
 * Passes requests for a photo to the host, which answers through the delegate, and checks the
 * names it picks.
 */
#include "ImagePicker/ImagePicker.h"

#include "Common/Prelude.h"
#include "Config/Config.h"
#include "Core/Log.h"
#include "Platform/HostMethods.h"

namespace vantor {

// Clears the pointer only if it is still this object; a page that has registered since then keeps
// its place.
ImagePickerDelegate::~ImagePickerDelegate() {
    if (ImagePicker::delegate == this) ImagePicker::delegate = nullptr;
}

void ImagePicker::showPickerTakePicture() {
    HostMethods::instance().call("showPickerTakePicture", HostMethods::kReturnsNothing);
}

void ImagePicker::showPickerAlbum() {
    HostMethods::instance().call("showPickerAlbum", HostMethods::kReturnsNothing);
}

bool ImagePicker::acceptsFileName(std::string_view name) {
    const bool isBare = Config::isPlainFileName(name);
    if (!isBare) logLine("The picked photo \"{}\" is dropped: that is not a bare file name.", name);
    return isBare;
}

}  // namespace vantor
