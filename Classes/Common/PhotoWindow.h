#pragma once

#include "Common/Layout.h"
#include "Render/ClippingNode.h"

namespace vantor {

/// A photo that shows only through the shape of a mask picture.
struct PhotoWindow {
    PhotoWindow() = default;
    /// The mask and the photo are centred on `center` within the clip. The photo starts as the mask picture itself.
    explicit PhotoWindow(std::string_view mask, Vec2 center = {});

    Ref<ClippingNode> clip;
    Ref<Sprite> photo;
};

}  // namespace vantor
