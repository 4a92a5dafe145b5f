#include "ImagePicker/ImagePicker.h"

#include "Common/Prelude.h"
#include "Platform/HostMethods.h"

namespace vantor {

ImagePickerDelegate::~ImagePickerDelegate() {
    if (ImagePicker::delegate == this) ImagePicker::delegate = nullptr;
}

void ImagePicker::showPickerTakePicture() {
    HostMethods::instance().call("showPickerTakePicture", HostMethods::kReturnsNothing);
}

void ImagePicker::showPickerAlbum() {
    HostMethods::instance().call("showPickerAlbum", HostMethods::kReturnsNothing);
}

}  // namespace vantor
