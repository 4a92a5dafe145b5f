/*
 * Gives layers their size, draws plain rectangles and wraps a page in a scene.
 */
#include "Scene/Layer.h"

#include "Render/Renderer.h"
#include "Scene/Director.h"

namespace engine {

Layer::Layer() {
    // The size is read once; a later change of the visible size does not reach it.
    Node::setContentSize(Director::instance().visibleSize());
}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor({color.red, color.green, color.blue});
    setOpacity(color.alpha);
    Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform, Color tint) {
    renderer.fillRect(transform, contentBox(), tint);
}

Ref<Scene> Scene::create(const Ref<Node>& page) {
    auto scene = make<Scene>();
    scene->addChild(page);
    return scene;
}

}  // namespace engine
