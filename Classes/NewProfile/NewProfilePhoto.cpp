#include "Core/Files.h"
#include "Core/Log.h"
#include "NewProfile/NewProfile.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"

namespace vantor {

void NewProfile::createHeadImageFolder() {
    for (const char* folder : {Config::headImage, Config::headImageCrop}) {
        Files::instance().createDirectory(Config::getPathWithFolder(folder));
    }
}

void NewProfile::showActionSelect() {
    addChild(selectPhoto.hold(SelectPhoto::create(), this));
}

void NewProfile::onFinishSelect(int source) {
    logLine("Click {}", source);
    ImagePicker::delegate = this;
    if (source == SelectPhoto::kCamera) ImagePicker::showPickerTakePicture();
    if (source == SelectPhoto::kAlbum) ImagePicker::showPickerAlbum();
}

void NewProfile::didFinishPickingImage(const std::string& fileName) {
    if (!ImagePicker::acceptsFileName(fileName)) return;
    pickedImage = fileName;
    logLine("the writeable path is {}", Files::instance().writablePath());

    const Ref<CropImage> page = cropImage.hold(CropImage::create(), this);
    page->setImage(pickedImage);
    Director::instance().pushScene(CropImage::createScene(page));
}

void NewProfile::onFinishCrop() {
    // Under the same name, the new crop has already taken the old one's place.
    if (pickedImage != croppedImage) removeUnsavedCrop();
    croppedImage = pickedImage;
    loadHeadImage(croppedImage);
}

void NewProfile::removeUnsavedCrop() const {
    const bool isStored = player && player->head_image == croppedImage;
    if (croppedImage.empty() || isStored) return;

    const std::string path = Config::getHeadImagePath(croppedImage, Config::headImage);
    Files::instance().removeFile(path);
    TextureCache::instance().forget(path);
}

void NewProfile::loadHeadImage(const std::string& fileName) {
    const std::string path = Config::getHeadImagePath(fileName, Config::headImageCrop);
    logLine("loadHeadImage {}", path);
    const Ref<Texture> photo = TextureCache::instance().get(path);
    if (photo && photo->finishLoading()) photoSprite->setTexture(photo);
}

}  // namespace vantor
