#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Config/Config.h"
#include "Render/Label.h"
#include "Render/Sprite.h"
#include "Scene/Actions.h"
#include "Scene/Layer.h"
#include "Widgets/Button.h"

/// The pieces that many pages are laid out from. Pictures are named from the picture folder.
namespace vantor {

inline Vec2 screenCenter() {
    return {Config::centerX, Config::centerY};
}

inline float screenLeft() {
    return Config::origin.x;
}

inline float screenRight() {
    return Config::origin.x + Config::visibleSize.width;
}

inline float screenTop() {
    return Config::visibleSize.height;
}

Ref<Sprite> makeSprite(std::string_view picture);
Ref<Button> makeButton(std::string_view picture);
void setPicture(Sprite& sprite, std::string_view picture);
/// Has pictures that a page may show later decoded once it has opened, and holds them while it lives, so that no frame
/// waits for them.
void keepReady(Node& page, std::vector<std::string> pictures);
/// The same for the photos of the contestants at this size, and for the default that stands in for a missing one.
void keepPhotosReady(Node& page, std::string_view sizeName);

/// Shows a player's photo, which is 480 points square, at `photoScale`; or, when there is none or its file has gone,
/// the default of that size.
void showPhoto(Sprite& sprite, std::string_view headImage, std::string_view sizeName, float photoScale,
               float defaultScale = 1);

/// Shows the whole of a text of any length, in smaller letters if it would be wider than `width`.
void setTextToFit(Label& label, std::string_view text, float width);

/// Adds a picture at the centre of the screen.
Ref<Sprite> addCentered(Node& page, std::string_view picture, int zOrder = 0);
/// Adds a colour over the whole screen.
Ref<ColorLayer> addVeil(Node& page, Color color);

/// The row of buttons that hangs from the top right; each new one goes to the left of those before it.
class TopRow {
public:
    explicit TopRow(Node& page, int zOrder = 0);

    Ref<Button> addButton(std::string_view picture);
    Ref<Button> addBackButton() { return addButton("profile/btn_top_back.png"); }
    Ref<Button> addShareButton() { return addButton("battle_detail/btn_top_share.png"); }
    /// Adds the frame for the date of a game, and answers its empty label.
    Ref<Label> addDateLabel();

private:
    void hang(const Ref<Node>& node);

    Node& page;
    int zOrder;
    Vec2 next;
};

/// Lays copies of a picture side by side from `start`, their bottom-left corner, for as long as one would begin left
/// of `until`. Answers where the last one ends.
float addTiles(Node& parent, std::string_view picture, Vec2 start, float until);

/// Makes a node wander for ever through these offsets in design units, a second for each.
void bob(Node& node, std::initializer_list<Vec2> offsets);

/// Runs `fade`, which is `fadeIn` or `fadeOut`, on everything below a node, since opacity is not handed down.
void fadeDescendants(const Node& node, TweenPtr (*fade)(double), double seconds);

/// On touch end, plays the button sound and then calls back.
void onClickWithSound(Button& button, std::function<void()> action);

}  // namespace vantor
