#pragma once
#include "engine/render/SpriteFrame.h"

#include <map>
#include <memory>
#include <string>

namespace tf {

class TextureCache;

// Named frames of one atlas PNG, read from the baker's manifest:
//   {"atlas": "file.png", "pixelsPerUnit": 100 (optional),
//    "sprites": [{"name", "x", "y", "w", "h", "pivotX", "pivotY", "pixelsPerUnit" (optional)}]}
// The atlas path is relative to the manifest's folder. x, y, w, h are pixels from the atlas's top-left; the
// pivot is 0-1 from the frame's bottom-left. Unknown fields are ignored.
class SpriteAtlas {
public:
    // Throws std::runtime_error naming the manifest and the field (or the atlas file) on bad input.
    static SpriteAtlas Load(TextureCache& textures, const std::string& manifestPath);

    // nullptr when there is no frame of that name.
    const SpriteFrame* Find(const std::string& name) const;
    // Throws std::runtime_error naming the manifest and the missing frame.
    const SpriteFrame& Get(const std::string& name) const;
    const std::map<std::string, SpriteFrame>& Frames() const { return frames_; }
    const std::shared_ptr<Texture>& AtlasTexture() const { return texture_; }
    const std::string& ManifestPath() const { return manifest_; }

private:
    std::string manifest_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, SpriteFrame> frames_;
};

} // namespace tf
