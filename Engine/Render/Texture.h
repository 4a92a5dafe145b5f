#pragma once

#include <future>
#include <optional>
#include <string>

#include "Core/Ref.h"
#include "Render/Image.h"

namespace engine {

/// A picture for the graphics driver.
/// One from a file knows its size at once; its pixels are decoded in the background and awaited when first drawn.
class Texture : public RefCounted {
public:
    Texture(std::string name, PixelSize size) : name_(std::move(name)), size_(size) {}
    /// Fully transparent, to be filled by `write` or drawn into.
    explicit Texture(PixelSize size);
    ~Texture() override;

    /// The file's name as it was asked for; empty when there is no file.
    const std::string& name() const { return name_; }
    PixelSize size() const { return size_; }

    /// Replaces the pixels whose top-left corner lies at this column and row.
    void write(const Image& image, int column = 0, int row = 0);

    void startLoading();
    bool isDecoding() const;
    bool holdsPixels() const { return handle_ != 0 || decoded_.valid(); }
    /// Waits for the decoder, and answers whether the file was a picture after all.
    bool finishLoading();
    /// Gives back the memory of a picture that can be read again.
    void unload();

private:
    friend class Pipeline;
    friend class Renderer;
    friend class RenderTexture;

    /// Answers false when there is nothing to draw.
    bool makeDrawable();
    void allocate(const Image& image);
    /// For drawing at less than half size, which would otherwise skip pixels.
    void useMipmaps();
    Image readPixels() const;

    std::string name_;
    PixelSize size_;
    std::shared_future<std::optional<Image>> decoded_;
    unsigned handle_ = 0;
    bool isBroken_ = false;
    bool isOpaque_ = false;
    bool hasMipmaps_ = false;
};

}  // namespace engine
