#include "Render/TextureCache.h"

#include <malloc.h>

#include "Core/Files.h"
#include "Platform/Window.h"
#include "Scene/Actions.h"
#include "Scene/Node.h"

namespace engine {
namespace {

/// Beyond this many bytes of pixels, the pictures that nothing shows give their memory back.
constexpr std::size_t kBudget = std::size_t{96} << 20;
/// Room for any backdrop; a photo may be larger, and is the system's to keep.
constexpr int kLargestHeapBlock = 10 << 20;

}  // namespace

TextureCache::TextureCache(bool decodesAhead) : decodesAhead_(decodesAhead) {
    // Pictures are decoded on short-lived threads. The C library would give each thread a heap of its own and keep
    // what is freed there, which in the end is several times the budget. With one heap, the next picture takes the last
    // one's place, and no frame waits for the system to hand out fresh pages.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kBudget);
}

Ref<Texture> TextureCache::get(const std::string& name) {
    if (name.empty()) return nullptr;

    if (const auto found = textures_.find(name); found != textures_.end()) {
        Ref<Texture> texture = found->second;
        // A headless run may never draw the picture, and has already learnt whether it is sound.
        if (!texture->holdsPixels() && !Window::instance().isHeadless()) {
            keepWithinBudget();
            texture->startLoading();
        }
        return texture;
    }

    Files& files = Files::instance();
    const auto size = Image::measure(files.pathForReading(name));
    if (!size) {
        files.reportUnreadable(name, "the file is missing or not a picture");
        return nullptr;
    }
    keepWithinBudget();
    const Ref<Texture>& texture = textures_[name] = make<Texture>(name, *size);
    if (decodesAhead_) texture->startLoading();
    return texture;
}

void TextureCache::loadInBackground(const std::string& name, Node& owner, std::function<void(Ref<Texture>)> done) {
    const Ref<Texture> texture = get(name);
    // Simulated time must not depend on how fast the decoder is.
    const auto isReady = [texture] { return !texture || !texture->isDecoding() || Window::instance().isHeadless(); };
    owner.run(sequence(delay(frames(1)), waitUntil(isReady), call([texture, done = std::move(done)] {
                           done(texture && texture->finishLoading() ? texture : nullptr);
                       })));
}

void TextureCache::forget(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::purge() {
    for (const auto& [name, texture] : textures_) texture->unload();
}

void TextureCache::finishLoading() {
    for (const auto& [name, texture] : textures_) texture->finishLoading();
}

void TextureCache::keepWithinBudget() {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_) {
        if (texture->holdsPixels()) bytes += sizeof(Color) * texture->size().width * texture->size().height;
    }
    if (bytes <= kBudget) return;

    for (const auto& [name, texture] : textures_) {
        if (!texture->isShared()) texture->unload();
    }
}

}  // namespace engine
