/*
 * Draws the children through the stencil's mask, both under the node's own transform, or nothing
 * when the node is fully transparent.
 */
#include "Render/ClippingNode.h"

#include "Render/Renderer.h"

namespace engine {

void ClippingNode::drawTree(Renderer& renderer, const Transform& transform, Opacity outerOpacity) {
    if (opacity() == kTransparent) return;
    renderer.clipToMask([&] { stencil_->visit(renderer, transform); }, alphaThreshold_,
                        [&] { Node::drawTree(renderer, transform, outerOpacity); });
}

}  // namespace engine
