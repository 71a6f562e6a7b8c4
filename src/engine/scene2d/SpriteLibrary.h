#pragma once
// Sprites by name: "atlasName/frameName", where atlasName is a baked art folder relative to the baked art
// root ("demo/figure" = <baked folder>/art/demo/figure/{manifest.json, atlas.png}) and frameName a sprite of
// its manifest ("head"). An atlas loads on first use. Run-time sprites (RuntimeTexture) are added under any
// name. Two manifest forms are read: the art baker's ("atlas": {"file": ...}, "atlasRect", top-left "pivot")
// and render's SpriteAtlas form ("atlas": "file.png", x/y/w/h, bottom-left pivotX/pivotY).
// The baker's manifest may say "pixelsPerUnit" (default 100 texture pixels per world unit).
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace tf {

class RenderDevice;

using SpritePtr = std::shared_ptr<const SpriteFrame>;

class SpriteLibrary {
public:
    explicit SpriteLibrary(RenderDevice& device);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The library of the running render system (null headless without one). The newest library is current.
    static SpriteLibrary* Current();

    // The frame, or null (logged once per name) when the atlas or the frame does not exist.
    SpritePtr Find(const std::string& fullName);
    // Loads "atlasName" now. Throws std::runtime_error naming the manifest and the field on bad input.
    void LoadAtlas(const std::string& atlasName);
    bool HasAtlas(const std::string& atlasName) const { return loadedAtlases_.count(atlasName) != 0; }
    // Adds or replaces a frame under a full name (run-time sprites).
    void Add(const std::string& fullName, SpritePtr frame);

    // Root folder of baked art (default Paths::BakedDir()/art).
    void SetBakedArtDir(std::string dir) { bakedArtDir_ = std::move(dir); }
    const std::string& BakedArtDir() const { return bakedArtDir_; }
    static std::string DefaultBakedArtDir();

    TextureCache& Textures() { return textures_; }
    RenderDevice& Device() const { return textures_.Device(); }

    // Splits "a/b/frame" into {"a/b", "frame"} (the atlas is everything before the last '/').
    static std::pair<std::string, std::string> SplitName(const std::string& fullName);

private:
    void LoadManifest(const std::string& atlasName, const std::string& manifestPath);

    TextureCache textures_;
    std::string bakedArtDir_;
    std::unordered_map<std::string, SpritePtr> frames_;
    std::unordered_set<std::string> loadedAtlases_;
    std::unordered_set<std::string> failedAtlases_;
    std::unordered_set<std::string> reportedMissing_;
    SpriteLibrary* previousCurrent_ = nullptr;
};

} // namespace tf
