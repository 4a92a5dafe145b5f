#include <algorithm>
#include <filesystem>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Database/Database.h"
#include "NewProfile/NewProfile.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

std::filesystem::path cropPath(const std::string& fileName) {
    return Config::getHeadImagePath(fileName, Config::headImageCrop);
}

}  // namespace

void NewProfile::createHeadImageFolder() {
    for (const char* folder : {Config::headImage, Config::headImageCrop}) {
        Files::instance().createDirectory(Config::getPathWithFolder(folder));
    }
}

void NewProfile::showActionSelect() {
    // A photo is kept only with its profile.
    const std::string notice = Config::unsavedNotice("photos");
    if (!notice.empty()) {
        addChild(AlertBox::create(notice));
        return;
    }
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
    pickedFile = fileName;
    pickedImage = cropNameFor(fileName);
    logLine("the writeable path is {}", Files::instance().writablePath());

    const Ref<CropImage> page = cropImage.hold(CropImage::create(), this);
    page->setImage(fileName);
    page->saveAs(pickedImage);
    Director::instance().pushScene(CropImage::createScene(page));
}

/// The picture's own name, unless a crop that this form did not make has it: that may be some player's stored photo.
std::string NewProfile::cropNameFor(const std::string& fileName) const {
    std::string cropName = fileName;
    std::error_code unreadable;
    for (int copy = 2; cropName != croppedImage && is_regular_file(cropPath(cropName), unreadable); ++copy) {
        cropName = fmt::format("{}-{}", copy, fileName);
    }
    return cropName;
}

void NewProfile::onFinishCrop() {
    // Under the same name, the new crop has already taken the old one's place.
    if (pickedImage != croppedImage) removeUnsavedCrop();
    croppedImage = pickedImage;
    loadHeadImage(croppedImage);
}

void NewProfile::onFailCrop() {
    removeUnusedPicture();
    addChild(AlertBox::create("The photo could not be saved."));
}

/// A picture that was picked for nothing. One of the name of a photo that is kept may be that photo's own, and stays.
void NewProfile::removeUnusedPicture() const {
    const auto players = Database::getIntance().selectAllPlayer();
    const auto isPhotoOf = [&](const Ref<PlayerModel>& stored) { return stored->head_image == pickedFile; };
    if (pickedFile == croppedImage || std::ranges::any_of(players, isPhotoOf)) return;
    Files::instance().removeFile(Config::getPathWithFolder(fmt::format("{}/{}", Config::headImage, pickedFile)));
}

void NewProfile::removeUnsavedCrop() const {
    if (croppedImage.empty()) return;
    const std::string path = cropPath(croppedImage);
    Files::instance().removeFile(path);
    TextureCache::instance().forget(path);
}

void NewProfile::loadHeadImage(const std::string& fileName) {
    const std::string path = cropPath(fileName);
    logLine("loadHeadImage {}", path);
    const Ref<Texture> photo = TextureCache::instance().get(path);
    if (photo && photo->finishLoading()) photoSprite->setTexture(photo);
}

}  // namespace vantor
