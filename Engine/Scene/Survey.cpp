/*
 * Walks the running scene from parent to child, handing transform, opacity and clip down by value
 * or const reference so that siblings do not affect each other.
 */
#include "Scene/Survey.h"

#include "Scene/Director.h"

namespace engine {
namespace {

void survey(const Node& node, const Transform& outer, Opacity outerOpacity, Rect clip, std::vector<Shown>& shown) {
    if (!node.isVisible()) return;
    const Transform transform = outer * node.toParent();
    const Rect box = transform.apply(node.contentBox());

    if (modulate(node.opacity(), outerOpacity) != kTransparent && !box.intersection(clip).isEmpty()) {
        if (auto appearance = node.appearance()) shown.push_back({std::move(*appearance), box, &node});
    }

    // Only descendants are confined to this box. They are visited even if the node itself is
    // transparent or off screen, since without clipping they may lie outside it.
    if (node.clipsChildren()) clip = clip.intersection(box);
    const Opacity handedDown = modulate(outerOpacity, node.opacityForChildren());
    for (const auto& child : node.children()) survey(*child, transform, handedDown, clip, shown);
}

}  // namespace

std::vector<Shown> surveyRunningScene() {
    const Director& director = Director::instance();
    std::vector<Shown> shown;
    if (const Scene* scene = director.runningScene()) survey(*scene, {}, kOpaque, {{}, director.visibleSize()}, shown);
    return shown;
}

}  // namespace engine
