#pragma once

#include "Scene/Node.h"

namespace engine {

/// Shows its children only where its stencil has ink, and hands its opacity down to them.
/// It is placed by its bottom-left corner, and the stencil is placed in it like a child.
class ClippingNode : public Node {
public:
    /// A pixel of the stencil counts as ink when its alpha, from 0 to 1, is above the threshold.
    ClippingNode(Ref<Node> stencil, float alphaThreshold)
        : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}
    static Ref<ClippingNode> create(Ref<Node> stencil, float alphaThreshold) {
        return make<ClippingNode>(std::move(stencil), alphaThreshold);
    }

    Opacity opacityForChildren() const override { return opacity(); }

protected:
    void drawTree(Renderer& renderer, const Transform& transform, Opacity outerOpacity) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
