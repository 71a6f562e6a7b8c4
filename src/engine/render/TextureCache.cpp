/*
 * Finds a texture by its exact path string or loads it, so two spellings of one file get separate
 * entries.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Texture.h"

namespace tf {

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<Texture> t = Texture::Load(device_, path);
    textures_.emplace(path, t);
    return t;
}

} // namespace tf
