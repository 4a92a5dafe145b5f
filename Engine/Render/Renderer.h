#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Core/Service.h"
#include "Render/Batch.h"

namespace engine {

class Pipeline;

/// A corner of a shape without a picture. Its colour is not premultiplied.
struct ColoredPoint {
    Vec2 position;
    Color color;
};

/// The whole of a texture, in shares of its size from its top-left corner.
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// A corner of a piece of a picture, with its place in the texture.
struct TexturedPoint {
    Vec2 position;
    Vec2 texturePoint;
};

/// Gathers what nodes draw into batches, and hands them to the driver when the target is finished.
class Renderer : public Service<Renderer> {
public:
    using Painter = std::function<void()>;

    Renderer();
    ~Renderer();

    void drawToWindow(const Painter& paint);

    // While a target is being painted

    /// Stretches the part `source` of the texture over `box`.
    void drawPicture(const Transform& transform, const Rect& box, Texture& texture, const Rect& source, Color tint,
                     Blend blend = {});
    /// A convex piece of a picture, or a fan around its first corner.
    void drawPictureFan(const Transform& transform, std::span<const TexturedPoint> corners, Texture& texture,
                        Color tint);
    void fillRect(const Transform& transform, const Rect& box, Color color);
    /// A triangle strip with the position-and-colour shader.
    void fillStrip(const Transform& transform, std::span<const ColoredPoint> corners, Blend blend = {});

    /// `box` is in points of the target.
    void clipToRect(const Rect& box, const Painter& paint);
    /// `paint` shows only where the pictures of `paintMask` are more opaque than the threshold.
    void clipToMask(const Painter& paintMask, float alphaThreshold, const Painter& paint);

    float pixelsPerPoint() const;
    /// The nearest corner of a pixel, in points of the target.
    Vec2 snapToPixel(Vec2 point) const;

    /// The corners of the triangles gathered so far, three to each.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Draws what has been gathered so far, and answers the driver's error code, or 0.
    unsigned takeError();

private:
    friend class RenderTexture;

    struct Target {
        unsigned framebuffer = 0;
        PixelRect viewport;
        Size size;
        bool isTopDown = false;  ///< as textures are
    };

    void drawTo(const Target& target, Color background, const Painter& paint);
    void flush();
    void addTriangles(Texture* texture, Blend blend, std::initializer_list<Vertex> vertices);
    Vertex vertexAt(const Transform& transform, Vec2 position, Vec2 texturePoint, Color color) const;
    bool coversTarget(const Transform& transform, const Rect& box) const;
    PixelRect pixelsOf(const Rect& box) const;

    std::unique_ptr<Pipeline> pipeline_;
    Target target_;
    std::optional<Rect> clip_;
    StencilUse stencil_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
