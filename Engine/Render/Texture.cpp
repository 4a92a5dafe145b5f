/*
 * Carries a picture from file to graphics driver: startLoading decodes it on another thread,
 * finishLoading waits for the outcome, and makeDrawable uploads it when it is first needed. A
 * texture without a name is allocated at once instead. handle_ and decoded_ tell the stage
 * reached; with both empty, a named picture can be loaded again unless isBroken_ is set.
 */
#include "Render/Texture.h"

#include <GLES2/gl2.h>

#include "Core/Files.h"
#include "Platform/Window.h"

namespace engine {

Texture::Texture(PixelSize size) : size_(size) {
    allocate(Image(size));
}

Texture::~Texture() {
    unload();
}

void Texture::allocate(const Image& image) {
    Window::instance().prepareForDrawing();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL's default filter expects mipmaps, and a texture lacking them would sample as black. ES 2
    // also needs the clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size().width, image.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    isOpaque_ = image.isOpaque();
}

void Texture::write(const Image& image, int column, int row) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, image.size().width, image.size().height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
    // A patch smaller than the whole counts as not opaque, because the remaining pixels are not
    // looked at.
    isOpaque_ = image.size() == size_ && image.isOpaque();
}

void Texture::startLoading() {
    if (holdsPixels() || isBroken_) return;
    // The task copies the name and does not touch the texture. It must not be deferred, or
    // isDecoding would stay true until someone waited.
    decoded_ = std::async(std::launch::async, [&files = Files::instance(), name = name_] {
        auto image = Image::load(files.pathForReading(name));
        if (!image) files.reportUnreadable(name, "the picture is damaged");
        return image;
    });
}

bool Texture::isDecoding() const {
    return decoded_.valid() && decoded_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool Texture::finishLoading() {
    if (decoded_.valid()) isBroken_ = !decoded_.get();
    return !isBroken_;
}

void Texture::unload() {
    // Waiting first records whether the file was broken, so a damaged one is not decoded and
    // reported again.
    finishLoading();
    decoded_ = {};
    if (handle_ != 0) glDeleteTextures(1, &handle_);
    handle_ = 0;
    hasMipmaps_ = false;
}

bool Texture::makeDrawable() {
    if (handle_ != 0) return true;
    startLoading();
    if (!finishLoading()) return false;
    // The temporary future keeps the image alive through the upload, then lets its memory go.
    allocate(*std::exchange(decoded_, {}).get());
    return true;
}

void Texture::useMipmaps() {
    // Only the pixels of a file hold still long enough.
    if (name_.empty() || std::exchange(hasMipmaps_, true)) return;
    // A software driver builds a program of its own for each shape of picture whose smaller sizes it is asked to make,
    // which holds up a frame for longer than making them here.
    Image level = readPixels();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL wants the chain complete down to 1 by 1: a picture of 8 by 2 needs 4 by 1, 2 by 1 and 1
    // by 1, at depths 1 to 3.
    for (int depth = 1; level.size() != PixelSize{1, 1}; ++depth) {
        level = level.halved();
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA, level.size().width, level.size().height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Image Texture::readPixels() const {
    // ES 2 cannot read a texture directly, so it is attached to a passing framebuffer. The former
    // binding is put back because drawPicture can lead here while a target is being painted.
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);

    Image image(size_);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

}  // namespace engine
