#pragma once

#include "Scene/Node.h"

namespace engine {

/// A node as large as the screen, placed by its bottom-left corner.
class Layer : public Node {
public:
    Layer();
    static Ref<Layer> create() { return make<Layer>(); }
};

/// A rectangle of one colour. The colour's alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, Size size);
    static Ref<ColorLayer> create(Color color, Size size) { return make<ColorLayer>(color, size); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;
};

/// The root of a tree, and what the director stacks.
class Scene : public Layer {
public:
    /// A scene whose only child is `page`.
    static Ref<Scene> create(const Ref<Node>& page);
};

}  // namespace engine
