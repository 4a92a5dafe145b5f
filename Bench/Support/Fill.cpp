/*
 * Measures how often a frame's triangles cover the window, then times a frame that paints as much
 * with plain quads. `layersCoveredBy` cuts each triangle at the window's four edges and adds up
 * what remains; its result is the number of layers that `PlainFill` draws.
 */
#include "Support/Fill.h"

#include <algorithm>
#include <cmath>

#include "Support/Figures.h"
#include "Support/ShownGame.h"

namespace bench {
namespace {

/// In clip space, where the window reaches from -1 to 1 both ways.
using Polygon = std::vector<Vec2>;
constexpr double kWindowArea = 4;

// Keeps the part of a convex polygon on the inner side of one edge. The overhang is positive
// outside the window, zero on the edge and negative inside.
Polygon cutAtEdge(const Polygon& polygon, Vec2 outwards) {
    const auto overhang = [outwards](Vec2 point) { return point.x * outwards.x + point.y * outwards.y - 1; };
    Polygon inside;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        if (overhang(from) <= 0) inside.push_back(from);
        // The side crosses the edge, so the crossing becomes a corner: from x = 0 to x = 2 the
        // overhangs are -1 and 1, which puts it halfway, at x = 1. A corner right on the edge
        // makes the product 0 and is not added twice.
        if (overhang(from) * overhang(to) < 0) {
            inside.push_back(from + (to - from) * (overhang(from) / (overhang(from) - overhang(to))));
        }
    }
    return inside;
}

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 next = polygon[(index + 1) % polygon.size()];
        twice += polygon[index].x * next.y - polygon[index].y * next.x;
    }
    // The sign depends on which way round the corners run, so it is dropped. A polygon cut away
    // entirely has area 0.
    return std::abs(twice) / 2;
}

}  // namespace

double layersCoveredBy(std::span<const Vertex> vertices) {
    double area = 0;
    for (; !vertices.empty(); vertices = vertices.subspan(3)) {
        Polygon triangle;
        for (const Vertex& corner : vertices.first(3)) {
            const auto [x, y, w] = corner.position;
            triangle.push_back({x / w, y / w});
        }
        for (const Vec2 edge : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) triangle = cutAtEdge(triangle, edge);
        area += areaOf(triangle);
    }
    return area / kWindowArea;
}

PlainFill::PlainFill() : picture_(make<Texture>(ShownGame::kWindow)) {
    Image veil(ShownGame::kWindow);
    std::ranges::fill(veil.pixels(), kBlack.faded(kOpaque / 2));
    picture_->write(veil);
}

double PlainFill::millisecondsFor(double layers) const {
    Renderer& renderer = Renderer::instance();
    const Size screen = Window::instance().visibleSize();
    const auto paint = [&] {
        for (int layer = 0; layer < layers; ++layer) {
            // The last layer may be partial: 2.3 layers are two full quads and one of 0.3 of the
            // height. The picture is cut by the same share, so its scale stays the same.
            const auto share = static_cast<float>(std::min(layers - layer, 1.0));
            renderer.drawPicture({}, {{}, {screen.width, screen.height * share}}, *picture_, {{}, {1, share}}, kWhite);
        }
    };
    return millisecondsOf([&] { ShownGame::drawFrame(paint); });
}

}  // namespace bench
