/*
 * Offers two buttons about the screen's centre and reports the choice, or a touch on the layer
 * itself as a cancel, to an optional delegate.
 */
#include "SelectPhoto/SelectPhoto.h"

#include "Common/Layout.h"

namespace vantor {

SelectPhoto::SelectPhoto() {
    addVeil(*this, kBlack.faded(200));
    addSourceButton(kCamera, "profile/profile_btn_take_photo.png", S(50), Anchor::kBottom);
    addSourceButton(kAlbum, "profile/profile_btn_select_album.png", -S(50), Anchor::kTop);
    Layer::setTouchEnabled(true);
}

void SelectPhoto::addSourceButton(int source, std::string_view picture, float offset, Vec2 anchor) {
    addChildAt(makeButton(picture), screenCenter() + Vec2{0, offset}, anchor)->onClick([this, source] {
        // The delegate is read before the removal, which may end this object's life.
        if (delegate != nullptr) delegate->onFinishSelect(source);
        removeFromParent();
    });
}

void SelectPhoto::onTouchEnded(const Touch& /*touch*/) {
    if (delegate != nullptr) delegate->onCancelSelect();
    removeFromParent();
}

}  // namespace vantor
