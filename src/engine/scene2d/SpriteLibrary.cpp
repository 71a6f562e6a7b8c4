/*
 * Turns full sprite names into shared frames, reading an atlas from disk the first time one of its
 * names is asked for. Find goes through LoadAtlas and LoadManifest to Register, which files the
 * frames in frames_ and ties each to its atlas's usage record. Find stamps that record with the
 * frame counter that EndFrame advances, and ReleaseIdleAtlases compares the two to drop atlases
 * that nothing outside holds. Creating or destroying a library also changes which one is current
 * and moves the run-time textures with it.
 */
#include "engine/scene2d/SpriteLibrary.h"
#include "engine/core/Paths.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessMemory.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene2d/RuntimeTexture.h"

namespace tf {

namespace {

using nlohmann::json;

SpriteLibrary* gCurrent = nullptr;
constexpr long long kSpriteLibrarySlowLoadMs = 20;

// Gives manifest errors one shape, "file: field: what". Being noreturn, it lets the callers go on
// as if the check had passed.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw std::runtime_error(file + ": " + field + ": " + what);
}

// The result points into obj, so the parsed document must outlive it. The prefix in at places the
// key in the message: "sprites[3]." with "name" reports "sprites[3].name".
const json& Require(const json& obj, const char* key, const std::string& file, const std::string& at) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(file, at + key, "missing");
    return *it;
}

float Number(const json& v, const std::string& file, const std::string& field) {
    if (!v.is_number()) Fail(file, field, std::string("expected a number, found ") + v.type_name());
    return v.get<float>();
}

// [a, b, ...] of exactly n numbers.
std::vector<float> Numbers(const json& v, size_t n, const std::string& file, const std::string& field) {
    if (!v.is_array() || v.size() != n)
        Fail(file, field, "expected an array of " + std::to_string(n) + " numbers, found " + v.dump());
    std::vector<float> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back(Number(v[i], file, field + "[" + std::to_string(i) + "]"));
    return out;
}

} // namespace

SpriteLibrary::SpriteLibrary(RenderDevice& device) : textures_(device), bakedArtDir_(DefaultBakedArtDir()) {
    // Remembered so that the destructor can make the earlier library current again, as when a
    // temporary offscreen renderer ends.
    previousCurrent_ = gCurrent;
    gCurrent = this;
    // Run-time textures made before this renderer existed (health bars in a headless match) show in it.
    RuntimeTexture::LibraryCreated(device);
}

SpriteLibrary::~SpriteLibrary() {
    // This must come before LibraryDestroyed, which is given the device of the library that is
    // current afterwards. textures_ is still alive in the destructor body, so Device() can be used
    // here.
    if (gCurrent == this) gCurrent = previousCurrent_;
    RuntimeTexture::LibraryDestroyed(Device(), gCurrent ? &gCurrent->Device() : nullptr);
}

SpriteLibrary* SpriteLibrary::Current() {
    return gCurrent;
}

std::string SpriteLibrary::DefaultBakedArtDir() {
    std::string path = Paths::BakedDir();
    path.append("/art");
    return path;
}

// "demo/figure/head" gives {"demo/figure", "head"}; a name with no slash gives an empty atlas, for
// which Find never goes to disk.
std::pair<std::string, std::string> SpriteLibrary::SplitName(const std::string& fullName) {
    const size_t slash = fullName.rfind('/');
    if (slash == std::string::npos) return {"", fullName};
    return {fullName.substr(0, slash), fullName.substr(slash + 1)};
}

// The null atlas pointer keeps this entry out of idle release. If it replaces an atlas's frame,
// the name stays in that atlas's list, and TryRelease passes over it by comparing the pointers.
void SpriteLibrary::Add(const std::string& fullName, SpritePtr frame) {
    frames_[fullName] = Entry{std::move(frame), nullptr};
}

SpritePtr SpriteLibrary::Find(const std::string& fullName) {
    if (auto it = frames_.find(fullName); it != frames_.end()) {
        // Each successful lookup counts as use. A caller that keeps the frame instead of asking
        // again does not refresh the stamp, but its reference stops TryRelease.
        if (it->second.atlas) it->second.atlas->lastUsed = frameCount_;
        return it->second.frame;
    }
    const auto [atlas, frame] = SplitName(fullName);
    // An atlas is tried only if it is neither loaded nor known to fail, so a missing frame in a
    // loaded atlas, or a broken manifest, does not cause a disk read at every lookup.
    if (!atlas.empty() && !loadedAtlases_.count(atlas) && !failedAtlases_.count(atlas)) {
        try {
            LoadAtlas(atlas);
        } catch (const std::exception& e) {
            failedAtlases_.insert(atlas);
            Log::Error(std::string("Sprite atlas \"") + atlas + "\" cannot be loaded: " + e.what());
        }
        // No stamp is needed here, since Register has just set lastUsed to the current frame.
        if (auto it = frames_.find(fullName); it != frames_.end()) return it->second.frame;
    }
    // insert() reports true only for a new name, which limits the warning to one for each name.
    if (reportedMissing_.insert(fullName).second)
        Log::Warning("No sprite named \"" + fullName +
                     "\" (expected \"atlas/frame\" with the atlas baked under " + bakedArtDir_ + ")");
    return nullptr;
}

void SpriteLibrary::LoadAtlas(const std::string& atlasName) {
    const std::string manifest = (std::filesystem::path(bakedArtDir_) / atlasName / "manifest.json").string();
    const auto started = std::chrono::steady_clock::now();
    LoadManifest(atlasName, manifest);
    // A load long enough to show as a hitch in a frame is worth a line (the large atlases of an age).
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    if (ms >= kSpriteLibrarySlowLoadMs)
        Log::Info("Sprite atlas \"" + atlasName + "\" loaded in " + std::to_string(ms) + " ms");
    // Reached only when the manifest loaded without throwing. An explicit call that succeeds also
    // clears an earlier failure, so Find works for that atlas again.
    loadedAtlases_.insert(atlasName);
    failedAtlases_.erase(atlasName);
}

// Frames are collected in a local map and handed to Register at the end, so a bad entry late in
// the list throws with frames_ unchanged.
void SpriteLibrary::LoadManifest(const std::string& atlasName, const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open atlas manifest");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": invalid JSON: " + e.what());
    }
    if (!doc.is_object()) Fail(path, "(root)", std::string("expected an object, found ") + doc.type_name());
    const json& atlas = Require(doc, "atlas", path, "");
    // The type of "atlas" tells the two manifest forms apart: a string is read by SpriteAtlas, an
    // object by the code below.
    if (atlas.is_string()) { // render's own manifest form
        const SpriteAtlas loaded = SpriteAtlas::Load(textures_, path);
        std::unordered_map<std::string, SpritePtr> frames;
        for (const auto& [name, f] : loaded.Frames())
            frames[atlasName + "/" + name] = std::make_shared<SpriteFrame>(f);
        Register(atlasName, std::move(frames));
        return;
    }
    if (!atlas.is_object())
        Fail(path, "atlas", std::string("expected an object or a file name, found ") + atlas.type_name());
    const json& file = Require(atlas, "file", path, "atlas.");
    if (!file.is_string()) Fail(path, "atlas.file", "expected a string");
    float ppu = 100.0f;
    if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
        ppu = Number(*it, path, "pixelsPerUnit");
        if (ppu <= 0.0f) Fail(path, "pixelsPerUnit", "must be positive");
    }
    const std::string png = (std::filesystem::path(path).parent_path() / file.get<std::string>()).string();
    std::shared_ptr<Texture> texture;
    try {
        texture = textures_.Get(png);
    } catch (const std::exception& e) {
        // Thrown again so that the message names the manifest and its field, not just the image.
        Fail(path, "atlas.file", e.what());
    }
    const json& sprites = Require(doc, "sprites", path, "");
    if (!sprites.is_array()) Fail(path, "sprites", "expected an array");
    std::unordered_map<std::string, SpritePtr> loaded;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const std::string at = "sprites[" + std::to_string(i) + "].";
        const json& s = sprites[i];
        if (!s.is_object()) Fail(path, at.substr(0, at.size() - 1), "expected an object");
        const json& name = Require(s, "name", path, at);
        if (!name.is_string()) Fail(path, at + "name", "expected a string");
        const auto rect = Numbers(Require(s, "atlasRect", path, at), 4, path, at + "atlasRect");
        const auto pivot = Numbers(Require(s, "pivot", path, at), 2, path, at + "pivot");
        auto f = std::make_shared<SpriteFrame>();
        f->texture = texture;
        f->source = {rect[0], rect[1], rect[2], rect[3]};
        if (f->source.w <= 0 || f->source.h <= 0) Fail(path, at + "atlasRect", "size must be positive");
        // Touching the edge is allowed: a 64 wide rectangle at x 0 fits a 64 wide atlas.
        if (f->source.x < 0 || f->source.y < 0 || f->source.Right() > texture->Width() ||
            f->source.Bottom() > texture->Height())
            Fail(path, at + "atlasRect", "rectangle lies outside the atlas");
        // A baker pivot of (0.5, 1.0), bottom centre, becomes (0.5, 0.0).
        f->pivot = {pivot[0], 1.0f - pivot[1]}; // the baker measures from the top-left, y down
        f->pixelsPerUnit = ppu;
        loaded[atlasName + "/" + name.get<std::string>()] = std::move(f);
    }
    Register(atlasName, std::move(loaded));
}

void SpriteLibrary::Register(const std::string& atlasName,
                             std::unordered_map<std::string, SpritePtr> frames) {
    AtlasUse& use = atlasUse_[atlasName];
    // Loading an atlas again refills the same record, so its names are listed afresh and not
    // twice.
    use.frames.clear();
    use.lastUsed = frameCount_;
    for (auto& [k, f] : frames) {
        use.frames.push_back(k);
        frames_[k] = Entry{std::move(f), &use};
    }
}

void SpriteLibrary::EndFrame() {
    ++frameCount_;
    // A sweep every second or so: a hundred atlases, a few compares each.
    constexpr uint64_t kSweepEvery = 64;
    // Sweeps fall on multiples of 64, so a release can come late: an atlas last used at frame 10
    // with a limit of 600 is due at 610 and goes at 640.
    if (idleRelease_ > 0 && frameCount_ % kSweepEvery == 0) ReleaseIdleAtlases();
}

int SpriteLibrary::ReleaseIdleAtlases() {
    if (idleRelease_ <= 0) return 0;
    int released = 0;
    for (auto it = atlasUse_.begin(); it != atlasUse_.end();) {
        // lastUsed is copied from frameCount_, so it is never ahead and the unsigned subtraction
        // cannot wrap. TryRelease runs only for atlases idle long enough.
        if (frameCount_ - it->second.lastUsed >= static_cast<uint64_t>(idleRelease_) &&
            TryRelease(it->first, it->second)) {
            // Forgetting the load lets Find read the atlas again later. It has to precede the
            // erase below, which destroys the key that it->first refers to.
            loadedAtlases_.erase(it->first);
            it = atlasUse_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    if (released > 0) ProcessMemory::ReturnFreePages(); // the textures' pages, not only their heap space
    return released;
}

// Works in two passes: the first only checks, and any outside holder returns false with nothing
// removed; the second erases. The caller then drops the usage record.
bool SpriteLibrary::TryRelease(const std::string& atlasName, AtlasUse& use) {
    // Held by nothing else: every frame only by the library, the texture only by the frames and the cache.
    std::shared_ptr<Texture> texture;
    long holders = 0;
    for (const std::string& name : use.frames) {
        auto it = frames_.find(name);
        if (it == frames_.end() || it->second.atlas != &use) continue; // replaced since (Add)
        // A reference, not a copy: a copied pointer would raise use_count to 2 and no atlas could
        // ever be released.
        const SpritePtr& f = it->second.frame;
        if (f.use_count() != 1) return false;
        if (f->texture) {
            if (texture && f->texture != texture) return false; // one texture an atlas, else keep it
            texture = f->texture;
            ++holders;
        }
    }
    // With 12 frames and a cached texture the count must be 12 + 1 + 1 = 14; any more means that
    // someone outside holds the texture.
    if (texture && texture.use_count() != holders + 1 + (textures_.Contains(texture->Path()) ? 1 : 0))
        return false; // (+1: the local copy above)
    for (const std::string& name : use.frames)
        if (auto it = frames_.find(name); it != frames_.end() && it->second.atlas == &use) frames_.erase(it);
    if (texture) {
        // The path is copied because the texture may be destroyed by the steps that follow. With
        // the frames erased and the local pointer reset, removing the cache entry drops the last
        // reference counted above.
        const std::string path = texture->Path();
        texture.reset();
        textures_.Remove(path);
    }
    Log::Info("Sprite atlas \"" + atlasName + "\" released (unused for " + std::to_string(idleRelease_) +
              " frames)");
    return true;
}

} // namespace tf
