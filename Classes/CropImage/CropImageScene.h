#pragma once

#include <string>
#include <vector>

#include "Common/Prelude.h"
#include "Render/RenderTexture.h"
#include "Render/Sprite.h"
#include "Scene/Layer.h"

namespace vantor {

class CropImageDelegate {
public:
    /// The crop lies in the folder `Config::headImageCrop`.
    virtual void onFinishCrop() = 0;
    /// Nothing was written.
    virtual void onCancelCrop() = 0;
    /// The crop was asked for, but could not be written: an older file of its name is as it was.
    virtual void onFailCrop() = 0;

protected:
    ~CropImageDelegate() = default;
};

/// The page on which a picked picture is dragged and zoomed behind a square window, and cut down to a player's photo.
class CropImage : public Layer {
public:
    CropImage();
    static Ref<CropImage> create() { return make<CropImage>(); }
    static Ref<Scene> createScene(const Ref<CropImage>& page) { return Scene::create(page); }

    /// Loads this file of the folder `Config::headImage` in the background. The crop will have the same name.
    void setImage(const std::string& fileName);
    /// Gives the crop another name.
    void saveAs(const std::string& fileName);

    CropImageDelegate* delegate = nullptr;

private:
    void initUI();
    void loadingImageCallBack(const std::string& path, const Ref<Texture>& picture);
    void onKeyReleased(KeyCode key) override;
    void save();
    void cancel();
    void popSceneTimer();
    void leave();

    // Dragging and zooming: CropImageGestures.cpp
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void beginDrag();
    void drag(const Touch& finger);
    void pinch(const Touch& first, const Touch& second);
    Vec2 snapTarget() const;

    // Cutting the photo out: CropImageRendering.cpp
    void renderThroughMask(RenderTexture& screen, Vec2 shift);
    bool renderAndSave();
    bool saveDifferentSizeHeadImage(const RenderTexture& photo) const;
    void onDraw(Renderer& renderer);

    int drawCount = 0;
    bool isDone = false;
    bool isSaved = false;
    bool hasFailed = false;
    Rect cropSquare;
    std::string imageName;
    Ref<Sprite> image;

    std::vector<Touch> heldTouches;  ///< at most two
    Vec2 dragStartPosition;
    Vec2 dragStartLocation;
};

}  // namespace vantor
