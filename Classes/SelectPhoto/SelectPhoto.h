#pragma once

#include "Common/Prelude.h"
#include "Scene/Layer.h"

namespace vantor {

class SelectPhotoDelegate {
public:
    /// One of `SelectPhoto::kCamera` and `SelectPhoto::kAlbum`.
    virtual void onFinishSelect(int source) = 0;
    virtual void onCancelSelect() = 0;

protected:
    ~SelectPhotoDelegate() = default;
};

/// Asks, over a darkened page, where a photo is to come from. It answers once and removes itself.
class SelectPhoto : public Layer {
public:
    static constexpr int kCamera = 0;
    static constexpr int kAlbum = 1;

    SelectPhoto();
    static Ref<SelectPhoto> create() { return make<SelectPhoto>(); }

    SelectPhotoDelegate* delegate = nullptr;

private:
    void addSourceButton(int source, std::string_view picture, float offset, Vec2 anchor);
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace vantor
