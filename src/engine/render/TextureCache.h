#pragma once
#include <memory>
#include <string>
#include <unordered_map>

namespace tf {

class RenderDevice;
class Texture;

// Loaded textures by file path: the first Get loads, later ones share it.
class TextureCache {
public:
    explicit TextureCache(RenderDevice& device) : device_(device) {}

    // Throws std::runtime_error naming the file when it cannot be loaded (nothing is cached then).
    std::shared_ptr<Texture> Get(const std::string& path);
    bool Contains(const std::string& path) const { return textures_.count(path) != 0; }
    size_t Size() const { return textures_.size(); }
    void Clear() { textures_.clear(); }
    // Forgets one texture (it lives on while something else holds it).
    void Remove(const std::string& path) { textures_.erase(path); }
    RenderDevice& Device() const { return device_; }

private:
    RenderDevice& device_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace tf
