/*
 * Wraps a framebuffer whose colour lands in an ordinary texture, with a stencil renderbuffer
 * beside it for masks. Painting goes through the shared Renderer with a top-down target, so the
 * texture's first row is the top of the picture. Reading back relies on that row order and flips
 * nothing.
 */
#include "Render/RenderTexture.h"

#include <GLES2/gl2.h>

#include "Core/Files.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"

namespace engine {
namespace {

// Fractions are cut off, not rounded: 100.7 by 50.2 points become 100 by 50 pixels.
PixelSize wholePoints(Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace

RenderTexture::RenderTexture(Size size) : RenderTexture(wholePoints(size).asPoints(), wholePoints(size)) {}

// The texture comes first for a reason: its constructor prepares the window for drawing before the
// GL calls below.
RenderTexture::RenderTexture(Size size, PixelSize resolution) : size_(size), texture_(make<Texture>(resolution)) {
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, resolution.width, resolution.height);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

void RenderTexture::render(const std::function<void(Renderer&)>& paint, Color background) {
    Renderer& renderer = Renderer::instance();
    renderer.drawTo({framebuffer_, {0, 0, texture_->size()}, size_, /*isTopDown=*/true}, background,
                    [&] { paint(renderer); });
}

Image RenderTexture::toImage() const {
    Image image(texture_->size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, image.size().width, image.size().height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

// The cache entry is dropped under the full path, so a later lookup by that path measures the file
// anew.
bool RenderTexture::saveToFile(const std::string& name) const {
    TextureCache::instance().forget(Files::instance().pathForWriting(name));
    return toImage().savePng(name);
}

}  // namespace engine
