#pragma once

#include <functional>
#include <string>

#include "Render/Texture.h"

namespace engine {

class Renderer;

/// A picture that is drawn into. Its texture stands upright, like any other, and outlives it.
class RenderTexture {
public:
    /// One pixel for each whole point.
    explicit RenderTexture(Size size);
    RenderTexture(Size size, PixelSize resolution);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Clears the picture and paints it, at once: `paint` visits nodes, or gives the renderer commands of its own.
    void render(const std::function<void(Renderer&)>& paint, Color background = {0, 0, 0, kTransparent});

    const Ref<Texture>& texture() const { return texture_; }
    Image toImage() const;
    /// Saves a PNG with alpha and answers whether that worked. A relative name lies in the writable directory.
    bool saveToFile(const std::string& name) const;

private:
    Size size_;
    Ref<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

}  // namespace engine
