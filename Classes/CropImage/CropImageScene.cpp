/*
 * Takes a picture from loading to the saved crop and then leaves the page. The picture arrives in
 * the background, and only with it do touches begin to work. Saving and cancelling share `isDone`,
 * so whichever comes first decides the outcome, and `leave` reports that to the delegate before
 * the scene is popped.
 */
#include "CropImage/CropImageScene.h"

#include "AlertBox/AlertBox.h"
#include "Common/Layout.h"
#include "Core/Log.h"
#include "ImagePicker/ImagePicker.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"

namespace vantor {

CropImage::CropImage() {
    const float side = S(1400);
    cropSquare = {screenCenter() - Vec2{side, side} / 2, {side, side}};
    initUI();
    setKeyboardEnabled(true);
}

void CropImage::initUI() {
    addCentered(*this, "common/bg_common.jpg");
    // Has no texture until the load succeeds, which is how `save` knows whether there is anything
    // to cut.
    image = addChildAt(Sprite::create(), screenCenter());
    addCentered(*this, "profile/bg_profile_crop.png");

    TopRow topRow(*this);
    topRow.addButton("profile/btn_top_cancel.png")->onClick([this] { cancel(); });
    topRow.addButton("profile/btn_top_save.png")->onClick([this] { save(); });
}

void CropImage::setImage(const std::string& fileName) {
    logLine("set image {}", fileName);
    if (!ImagePicker::acceptsFileName(fileName)) return;
    imageName = fileName;

    const std::string path = Config::getPathWithFolder(fmt::format("{}/{}", Config::headImage, imageName));
    TextureCache& cache = TextureCache::instance();
    cache.loadInBackground(path, *this, [this, path](const auto& picture) { loadingImageCallBack(path, picture); });
    // The picture is large and shown only here, and the next one may come under the same name.
    cache.forget(path);
}

// Has to come after `setImage`, which sets the name of the crop to that of the picture.
void CropImage::saveAs(const std::string& fileName) {
    if (ImagePicker::acceptsFileName(fileName)) imageName = fileName;
}

void CropImage::loadingImageCallBack(const std::string& path, const Ref<Texture>& picture) {
    logLine("loading image {}", path);
    if (!picture) {
        addChild(AlertBox::create("The picture could not be loaded."));
        return;
    }
    image->setTexture(picture);
    // Fits the height alone: a picture 960 high on a screen of 1920 gets the scale 2, whatever its
    // width.
    image->setScale(Config::visibleSize.height / image->contentSize().height);
    setTouchesEnabled(true);
}

void CropImage::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) cancel();
}

void CropImage::save() {
    // Comes before `isDone` is set, as `cancel` would otherwise find it set and never leave.
    if (!image->texture()) return cancel();
    if (std::exchange(isDone, true)) return;

    // From here on the picture stays as it is saved.
    setTouchesEnabled(false);
    heldTouches.clear();
    image->stopAllActions();
    isSaved = renderAndSave();
    hasFailed = !isSaved;
    // During this half second `isDone` makes the Back key and both buttons do nothing.
    schedule<&CropImage::popSceneTimer>(0.5);
}

void CropImage::cancel() {
    if (!std::exchange(isDone, true)) leave();
}

void CropImage::popSceneTimer() {
    unschedule<&CropImage::popSceneTimer>();
    leave();
}

void CropImage::leave() {
    if (CropImageDelegate* form = std::exchange(delegate, nullptr)) {
        if (isSaved) {
            form->onFinishCrop();
        } else if (hasFailed) {
            form->onFailCrop();
        } else {
            form->onCancelCrop();
        }
    }
    Director::instance().popScene();
}

}  // namespace vantor
