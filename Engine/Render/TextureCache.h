#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "Core/Service.h"
#include "Render/Texture.h"

namespace engine {

class Node;

/// One texture for each picture file. A name is an asset's, or an absolute path.
class TextureCache : public Service<TextureCache> {
public:
    /// Unless it decodes ahead, a picture is decoded, and found damaged, only when it is drawn.
    explicit TextureCache(bool decodesAhead);

    /// Starts decoding in the background. Null for "", and for a missing or broken file, which is logged once.
    Ref<Texture> get(const std::string& name);
    /// Calls back, unless `owner` has left, once the picture has been decoded; with null if it could not be.
    void loadInBackground(const std::string& name, Node& owner, std::function<void(Ref<Texture>)> done);
    /// The file has changed or gone: the next `get` reads it anew.
    void forget(const std::string& name);

    void purge();
    /// Waits for every decoder, so that whatever is broken has been reported.
    void finishLoading();

private:
    void keepWithinBudget();

    bool decodesAhead_;
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
