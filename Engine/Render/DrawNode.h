#pragma once

#include <vector>

#include "Render/Renderer.h"
#include "Scene/Node.h"

namespace engine {

/// Plain shapes, in the node's own coordinates. It has no size of its own.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create() { return make<DrawNode>(); }

    void drawSolidRect(const Rect& rect, Color color);
    /// A line with round ends and a smooth edge; no part of it is painted twice.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    std::vector<std::vector<ColoredPoint>> strips_;
};

}  // namespace engine
