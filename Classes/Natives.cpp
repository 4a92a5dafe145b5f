#include "Natives.h"

#include "ImagePicker/ImagePicker.h"
#include "Util/Util.h"
#include "VTRecorder/VTRecorder.h"

using namespace vantor;

void VTRecorderDelegateAndroid_getCMD(std::int32_t command) {
    if (VTRecorder::delegate) VTRecorder::delegate->getCMD(command);
}

void ImagePickerDelegateAndroid_didFinishPickingImage(const char* fileName) {
    if (ImagePicker::delegate) ImagePicker::delegate->didFinishPickingImage(fileName ? fileName : "");
}

void PermissionDelegateAndroid_didPermissionRequestDone(std::uint8_t granted) {
    if (Util::delegate) Util::delegate->didPermissionRequestDone(granted != 0);
}
