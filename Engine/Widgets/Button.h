#pragma once

#include <functional>
#include <string>

#include "Render/Texture.h"
#include "Widgets/Widget.h"

namespace engine {

/// A picture that grows a little while it is pressed. It takes the picture's size; "" is no picture.
class Button : public Widget {
public:
    explicit Button(const std::string& picture);
    static Ref<Button> create(const std::string& picture = "") { return make<Button>(picture); }

    void setPicture(const std::string& picture);

    /// A button has one call-back; each of these replaces it, and an empty function removes it.
    void setTouchCallback(std::function<void(TouchEvent)> callback) { callback_ = std::move(callback); }
    /// Calls back on touch end only.
    void onClick(std::function<void()> callback);

    std::optional<Appearance> appearance() const override;

protected:
    void onPress(TouchEvent event, const Touch& touch) override;
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Ref<Texture> texture_;
    std::function<void(TouchEvent)> callback_;
};

}  // namespace engine
