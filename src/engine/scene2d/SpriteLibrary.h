#pragma once
// Sprites by name: "atlasName/frameName", where atlasName is a baked art folder relative to the baked art
// root ("demo/figure" = <baked folder>/art/demo/figure/{manifest.json, atlas.png}) and frameName a sprite of
// its manifest ("head"). An atlas loads on first use. Run-time sprites (RuntimeTexture) are added under any
// name. Two manifest forms are read: the art baker's ("atlas": {"file": ...}, "atlasRect", top-left "pivot")
// and render's SpriteAtlas form ("atlas": "file.png", x/y/w/h, bottom-left pivotX/pivotY).
// The baker's manifest may say "pixelsPerUnit" (default 100 texture pixels per world unit).
//
// Memory: an atlas that no drawn sprite has looked up for a while (SetIdleRelease, counted in frames drawn,
// EndFrame) and whose frames and texture nothing outside the library holds is released, texture and all; the
// next lookup of one of its sprites loads it again. So the atlases of an age both sides have left (its
// units, scenery and effects gone) do not stay for the rest of the match.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    // Adds or replaces a frame under a full name (run-time sprites; never released).
    void Add(const std::string& fullName, SpritePtr frame);

    // Counts a drawn frame; now and then releases the atlases idle for `IdleRelease()` frames (see above).
    void EndFrame();
    // Frames an atlas may go unused before it is released; 0 keeps every atlas. Default kDefaultIdleRelease.
    static constexpr int kDefaultIdleRelease = 600; // 10 s at 60 frames a second
    void SetIdleRelease(int frames) { idleRelease_ = frames > 0 ? frames : 0; }
    int IdleRelease() const { return idleRelease_; }
    // Releases now every idle atlas that nothing holds; returns how many were released.
    int ReleaseIdleAtlases();
    size_t LoadedAtlasCount() const { return loadedAtlases_.size(); }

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

    // What the library knows of a loaded atlas: its frames' names and the frame it was last looked up in.
    struct AtlasUse {
        std::vector<std::string> frames;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        SpritePtr frame;
        AtlasUse* atlas = nullptr; // null for frames added at run time
    };
    bool TryRelease(const std::string& atlasName, AtlasUse& use);
    void Register(const std::string& atlasName, std::unordered_map<std::string, SpritePtr> frames);

    TextureCache textures_;
    std::string bakedArtDir_;
    std::unordered_map<std::string, Entry> frames_;
    std::unordered_map<std::string, AtlasUse> atlasUse_; // node-based: the entries' pointers stay valid
    uint64_t frameCount_ = 0;
    int idleRelease_ = kDefaultIdleRelease;
    std::unordered_set<std::string> loadedAtlases_;
    std::unordered_set<std::string> failedAtlases_;
    std::unordered_set<std::string> reportedMissing_;
    SpriteLibrary* previousCurrent_ = nullptr;
};

} // namespace tf
