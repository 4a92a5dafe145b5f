/*
 * Turns pictures, fans and strips into a flat list of triangle corners, grouped into batches that
 * share a texture, blend, clip and stencil use. A target is painted in one go: drawTo sets it up,
 * the painter adds triangles through the draw calls, and flush hands them to the Pipeline. Clip
 * and stencil hold while a nested painter runs and are put back afterwards. Positions come in as
 * points with y upwards and leave as clip space.
 */
#include "Render/Renderer.h"

#include "Platform/Window.h"
#include "Render/Pipeline.h"

namespace engine {

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::drawToWindow(const Painter& paint) {
    const Window& window = Window::instance();
    drawTo({.viewport = window.viewport(), .size = window.visibleSize()}, kBlack, paint);
}

// The window is made ready before the Pipeline is first built. target_ keeps its value afterwards,
// so pixelsPerPoint and snapToPixel answer for the latest target.
void Renderer::drawTo(const Target& target, Color background, const Painter& paint) {
    Window::instance().prepareForDrawing();
    if (!pipeline_) pipeline_ = std::make_unique<Pipeline>();

    target_ = target;
    Pipeline::begin(target.framebuffer, target.viewport, background);
    paint();
    flush();
}

void Renderer::flush() {
    pipeline_->draw(batches_, vertices_);
    batches_.clear();
    vertices_.clear();
}

unsigned Renderer::takeError() {
    flush();
    return Pipeline::takeError();
}

void Renderer::drawPicture(const Transform& transform, const Rect& box, Texture& texture, const Rect& source,
                           Color tint, Blend blend) {
    // Visibility is tested first, so a picture out of sight is neither awaited nor uploaded.
    const Rect covered = transform.apply(box);
    if (covered.intersection(clip_.value_or(Rect{{}, target_.size})).isEmpty() || !texture.makeDrawable()) return;

    // Compares stored rows with the pixels they will fill: 400 rows shown 150 pixels high fall
    // below 200 and ask for mipmaps.
    const float texels = source.height() * static_cast<float>(texture.size().height);
    if (box.height() * transform.magnification() * pixelsPerPoint() < texels / 2) texture.useMipmaps();

    // Without a GPU every pixel counts: an opaque picture needs no blending, and a backdrop hides all drawn so far.
    if (blend == Blend{} && texture.isOpaque_ && tint.alpha == kOpaque) {
        blend = kOverwrite;
        if (coversTarget(transform, box)) {
            batches_.clear();
            vertices_.clear();
        }
    }

    // Texture rows run downwards, so the source's smallest y goes with the box's top edge: for a
    // whole texture the top corners get 0 and the bottom ones 1.
    const Vertex topLeft = vertexAt(transform, {box.left(), box.top()}, source.origin, tint);
    const Vertex topRight = vertexAt(transform, {box.right(), box.top()}, {source.right(), source.bottom()}, tint);
    const Vertex bottomLeft = vertexAt(transform, box.origin, {source.left(), source.top()}, tint);
    const Vertex bottomRight = vertexAt(transform, {box.right(), box.bottom()}, {source.right(), source.top()}, tint);
    addTriangles(&texture, blend, {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

void Renderer::drawPictureFan(const Transform& transform, std::span<const TexturedPoint> corners, Texture& texture,
                              Color tint) {
    if (!texture.makeDrawable()) return;
    const auto vertex = [&](std::size_t index) {
        return vertexAt(transform, corners[index].position, corners[index].texturePoint, tint);
    };
    // Five corners give (0,1,2), (0,2,3) and (0,3,4); fewer than three give nothing.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        addTriangles(&texture, {}, {vertex(0), vertex(last - 1), vertex(last)});
    }
}

void Renderer::fillRect(const Transform& transform, const Rect& box, Color color) {
    const std::array<ColoredPoint, 4> corners{{{box.origin, color},
                                               {{box.right(), box.bottom()}, color},
                                               {{box.left(), box.top()}, color},
                                               {{box.right(), box.top()}, color}}};
    fillStrip(transform, corners);
}

void Renderer::fillStrip(const Transform& transform, std::span<const ColoredPoint> corners, Blend blend) {
    const auto vertex = [&](std::size_t index) {
        return vertexAt(transform, corners[index].position, {}, corners[index].color);
    };
    for (std::size_t last = 2; last < corners.size(); ++last) {
        addTriangles(nullptr, blend, {vertex(last - 2), vertex(last - 1), vertex(last)});
    }
}

void Renderer::clipToRect(const Rect& box, const Painter& paint) {
    const auto outer = std::exchange(clip_, box.intersection(clip_.value_or(Rect{{}, target_.size})));
    paint();
    clip_ = outer;
}

// The mask is painted twice, to enter and to leave, so paintMask must draw the same thing both
// times. Inside an outer mask of depth 1 it enters at 1, while paint and the leaving pass use 2.
void Renderer::clipToMask(const Painter& paintMask, float alphaThreshold, const Painter& paint) {
    const StencilUse outer = stencil_;
    stencil_ = {StencilUse::Step::Enter, outer.depth, alphaThreshold};
    paintMask();
    stencil_ = {StencilUse::Step::Test, outer.depth + 1};
    paint();
    stencil_ = {StencilUse::Step::Leave, outer.depth + 1, alphaThreshold};
    paintMask();
    stencil_ = outer;
}

float Renderer::pixelsPerPoint() const {
    return target_.viewport.size.asPoints().height / target_.size.height;
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Size pixels = target_.viewport.size.asPoints();
    const Vec2 pixel{target_.size.width / pixels.width, target_.size.height / pixels.height};
    // With two pixels to a point, a pixel is 0.5 wide: 3.3 becomes 6.6 pixels, rounds to 7 and
    // returns as 3.5.
    return {std::round(point.x / pixel.x) * pixel.x, std::round(point.y / pixel.y) * pixel.y};
}

void Renderer::addTriangles(Texture* texture, Blend blend, std::initializer_list<Vertex> vertices) {
    DrawState state{texture, blend, clip_ ? std::optional(pixelsOf(*clip_)) : std::nullopt, stencil_};
    // Joins the latest batch or starts a new one; reaching further back would change the order of
    // drawing. The batches' counts add up to the length of vertices_.
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({std::move(state)});
    batches_.back().vertexCount += static_cast<int>(vertices.size());
    vertices_.insert(vertices_.end(), vertices);
}

// Division by w is left to the driver, so x runs from -w to w across the target: at width 800, x
// 600 with w 1 gives 0.5. Colours are premultiplied here, so callers pass plain ones.
Vertex Renderer::vertexAt(const Transform& transform, Vec2 position, Vec2 texturePoint, Color color) const {
    const auto [x, y, w] = transform.project(position);
    const float upwards = 2 * y / target_.size.height - w;
    return {{2 * x / target_.size.width - w, target_.isTopDown ? -upwards : upwards, w},
            texturePoint,
            color.premultiplied()};
}

// Under a clip, a mask or a rotation, part of the target might stay uncovered, and dropping the
// earlier batches would lose what shows there.
bool Renderer::coversTarget(const Transform& transform, const Rect& box) const {
    const Rect covered = transform.apply(box);
    return !clip_ && stencil_ == StencilUse{} && transform.isTranslation() && covered.contains({0, 0}) &&
           covered.contains({target_.size.width, target_.size.height});
}

// Rounds edges instead of sizes, so boxes that share an edge meet without gap or overlap.
PixelRect Renderer::pixelsOf(const Rect& box) const {
    const auto [x, y, size] = target_.viewport;
    const auto column = [&, width = size.asPoints().width](float at) {
        return static_cast<int>(std::lround(at / target_.size.width * width));
    };
    const auto row = [&](float at) { return static_cast<int>(std::lround(at * pixelsPerPoint())); };

    // Rows count from the framebuffer's first: in a top-down target 200 rows high, a box reaching
    // up to row 190 starts at row 10.
    const int firstRow = target_.isTopDown ? size.height - row(box.top()) : row(box.bottom());
    return {x + column(box.left()),
            y + firstRow,
            {column(box.right()) - column(box.left()), row(box.top()) - row(box.bottom())}};
}

}  // namespace engine
