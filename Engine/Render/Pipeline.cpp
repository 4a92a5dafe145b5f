/*
 * Builds three shader programs that share one vertex layout and one buffer, then replays batches
 * of triangles through them. `begin` must come first in a pass, since it picks the target and
 * resets the clipping left by the previous one. `draw` uploads all vertices at once and sets
 * shader, blending, scissor and stencil anew for each batch, so no batch depends on the state of
 * the one before.
 */
#include "Render/Pipeline.h"

#include <cstddef>

#include <GLES2/gl2.h>

#include "Core/StartupError.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexturePoint, kColor };

// The third coordinate becomes w, by which the GPU divides: (1, 0, 2) lands at x = 0.5. Texture
// points and colours are interpolated in perspective accordingly.
constexpr auto kVertexShader = R"(
attribute vec3 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;
void main() {
    gl_Position = vec4(position.xy, 0.0, position.z);
    point = texturePoint;
    tint = color;
})";

constexpr auto kFragmentPreamble = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
varying vec2 point;
varying vec4 tint;
)";

constexpr auto kColorFragment = "void main() { gl_FragColor = tint; }";
constexpr auto kPictureFragment = "void main() { gl_FragColor = texture2D(picture, point) * tint; }";
// A discarded pixel leaves the stencil untouched, so only the parts of a picture above the
// threshold shape the mask.
constexpr auto kMaskFragment = R"(
void main() {
    if (texture2D(picture, point).a <= threshold) discard;
    gl_FragColor = tint;
})";

// Deleting an attached shader only marks it; it goes when its program does. A compile error is not
// checked here, but makes linking fail in `buildShader`.
void attach(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildShader(const char* fragment) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, {kVertexShader});
    attach(program, GL_FRAGMENT_SHADER, {kFragmentPreamble, fragment});
    // Locations take effect at the next link, so they are bound before it. All programs then agree
    // with the one vertex layout that the constructor describes.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePoint, "texturePoint");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) throw StartupError("the graphics driver cannot build the game's shaders");
    return program;
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset in the shape of a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The call also records the buffer bound at this moment, which is why the constructor binds it
    // first.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), start);
}

void setEnabled(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

GLenum factorOf(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::Zero: return GL_ZERO;
        case Blend::Factor::One: return GL_ONE;
        case Blend::Factor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case Blend::Factor::DestinationAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

void useBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != kOverwrite);
    glBlendFunc(factorOf(blend.source), factorOf(blend.destination));
}

void useScissor(const std::optional<PixelRect>& scissor) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) glScissor(scissor->x, scissor->y, scissor->size.width, scissor->size.height);
}

// Only pixels whose stencil equals `depth` pass. Entering at depth 1 turns a 1 into a 2 and leaves
// a 0 alone; the step that is neither Test nor Enter counts back down. Both of these write no
// colour.
void useStencil(const StencilUse& stencil) {
    const bool paints = stencil.step == StencilUse::Step::Test;
    setEnabled(GL_STENCIL_TEST, stencil != StencilUse{});
    glStencilFunc(GL_EQUAL, stencil.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : stencil.step == StencilUse::Step::Enter ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

}  // namespace

Pipeline::Pipeline()
    : colorShader_(buildShader(kColorFragment)),
      pictureShader_(buildShader(kPictureFragment)),
      maskShader_(buildShader(kMaskFragment)) {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describe(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, texturePoint));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
}

Pipeline::~Pipeline() {
    glDeleteBuffers(1, &vertexBuffer_);
    for (const GLuint shader : {colorShader_, pictureShader_, maskShader_}) glDeleteProgram(shader);
}

void Pipeline::begin(unsigned framebuffer, const PixelRect& viewport, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    // Reset before clearing, because glClear obeys the scissor box and the colour mask.
    useScissor(std::nullopt);
    useStencil({});

    const auto [red, green, blue, alpha] = background.premultiplied();
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Pipeline::draw(std::span<const Batch> batches, std::span<const Vertex> vertices) const {
    // Replaces the contents of whatever buffer is bound, so the constructor's binding must still
    // hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

    GLint first = 0;
    for (const auto& [state, vertexCount] : batches) {
        useShader(state);
        useBlend(state.blend);
        useScissor(state.scissor);
        useStencil(state.stencil);
        glDrawArrays(GL_TRIANGLES, first, vertexCount);
        // After batches of 6 and 3 vertices, the third starts at 9.
        first += vertexCount;
    }
}

void Pipeline::useShader(const DrawState& state) const {
    if (!state.texture) return glUseProgram(colorShader_);

    glBindTexture(GL_TEXTURE_2D, state.texture->handle_);
    if (state.stencil.step == StencilUse::Step::Test) return glUseProgram(pictureShader_);

    // A uniform is set on the program in use, so this must come before the threshold.
    glUseProgram(maskShader_);
    glUniform1f(glGetUniformLocation(maskShader_, "threshold"), state.stencil.alphaThreshold);
}

unsigned Pipeline::takeError() {
    return glGetError();
}

}  // namespace engine
