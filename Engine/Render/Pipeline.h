#pragma once

#include <span>

#include "Render/Batch.h"

namespace engine {

/// The shaders and the vertex buffer: the one place that makes OpenGL draw.
class Pipeline {
public:
    /// Needs the window's context; throws `StartupError` if the driver refuses a shader.
    Pipeline();
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    /// Directs all drawing to this part of a framebuffer (0 is the window), and clears the whole of it.
    static void begin(unsigned framebuffer, const PixelRect& viewport, Color background);
    /// Each batch takes its vertices from where the one before it stopped.
    void draw(std::span<const Batch> batches, std::span<const Vertex> vertices) const;
    /// The driver's oldest error since the last call, or 0.
    static unsigned takeError();

private:
    void useShader(const DrawState& state) const;

    unsigned colorShader_;
    unsigned pictureShader_;
    unsigned maskShader_;
    unsigned vertexBuffer_ = 0;
};

}  // namespace engine
