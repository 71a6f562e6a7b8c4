/*
 * Loads a sprite sheet from a JSON manifest and looks its frames up by name. Load checks the
 * manifest's top-level fields, fetches the texture through the cache, then validates each sprite
 * against the texture's size before storing it. The first bad field throws an error with the
 * manifest path and the field, so a caller gets a complete atlas or none. Find and Get then read
 * the finished table, differing only in how they treat an unknown name.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tf {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw std::runtime_error(file + ": " + field + ": " + what);
}

// `path` is the prefix of the field's location and is used only for the message: "sprites[3]."
// with key "name" reports "sprites[3].name". The returned reference points into `obj`, so the
// parsed document must outlive it.
const json& Require(const json& obj, const char* key, const std::string& file, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(file, path + key, "missing");
    return *it;
}

// Accepts integers and fractions alike. The type is tested first so that the error names the
// field, which the JSON library's own exception would not do.
float Number(const json& v, const std::string& file, const std::string& field) {
    if (!v.is_number()) Fail(file, field, std::string("expected a number, found ") + v.type_name());
    return v.get<float>();
}

} // namespace

SpriteAtlas SpriteAtlas::Load(TextureCache& textures, const std::string& manifestPath) {
    std::ifstream in(manifestPath);
    if (!in) throw std::runtime_error(manifestPath + ": cannot open atlas manifest");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(manifestPath + ": invalid JSON: " + e.what());
    }
    if (!doc.is_object())
        Fail(manifestPath, "(root)", std::string("expected an object, found ") + doc.type_name());

    const json& atlas = Require(doc, "atlas", manifestPath, "");
    if (!atlas.is_string())
        Fail(manifestPath, "atlas", std::string("expected a string, found ") + atlas.type_name());
    // Scale used when neither the manifest nor the sprite gives one. A sprite's own value wins
    // over the manifest's, which wins over this.
    float defaultPpu = 100.0f;
    if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
        defaultPpu = Number(*it, manifestPath, "pixelsPerUnit");
        if (defaultPpu <= 0.0f) Fail(manifestPath, "pixelsPerUnit", "must be positive");
    }
    const json& sprites = Require(doc, "sprites", manifestPath, "");
    if (!sprites.is_array())
        Fail(manifestPath, "sprites", std::string("expected an array, found ") + sprites.type_name());

    SpriteAtlas out;
    out.manifest_ = manifestPath;
    // The image path is relative to the manifest's folder, not to the working directory.
    const std::filesystem::path pngPath =
        std::filesystem::path(manifestPath).parent_path() / atlas.get<std::string>();
    // Loading errors are rethrown with the manifest's path in front, so the message shows which
    // manifest asked for the image.
    try {
        out.texture_ = textures.Get(pngPath.string());
    } catch (const std::exception& e) {
        throw std::runtime_error(manifestPath + ": atlas: " + e.what());
    }
    const float texW = static_cast<float>(out.texture_->Width());
    const float texH = static_cast<float>(out.texture_->Height());

    for (size_t i = 0; i < sprites.size(); ++i) {
        const json& s = sprites[i];
        const std::string at = "sprites[" + std::to_string(i) + "].";
        // The trailing dot is cut off here because the error concerns the element itself:
        // "sprites[3]", not "sprites[3].".
        if (!s.is_object()) Fail(manifestPath, at.substr(0, at.size() - 1), "expected an object");
        const json& name = Require(s, "name", manifestPath, at);
        if (!name.is_string())
            Fail(manifestPath, at + "name", std::string("expected a string, found ") + name.type_name());
        SpriteFrame f;
        f.texture = out.texture_;
        f.source.x = Number(Require(s, "x", manifestPath, at), manifestPath, at + "x");
        f.source.y = Number(Require(s, "y", manifestPath, at), manifestPath, at + "y");
        f.source.w = Number(Require(s, "w", manifestPath, at), manifestPath, at + "w");
        f.source.h = Number(Require(s, "h", manifestPath, at), manifestPath, at + "h");
        f.pivot.x = Number(Require(s, "pivotX", manifestPath, at), manifestPath, at + "pivotX");
        f.pivot.y = Number(Require(s, "pivotY", manifestPath, at), manifestPath, at + "pivotY");
        f.pixelsPerUnit = defaultPpu;
        if (auto it = s.find("pixelsPerUnit"); it != s.end()) {
            f.pixelsPerUnit = Number(*it, manifestPath, at + "pixelsPerUnit");
            if (f.pixelsPerUnit <= 0.0f) Fail(manifestPath, at + "pixelsPerUnit", "must be positive");
        }
        if (f.source.w <= 0.0f || f.source.h <= 0.0f) Fail(manifestPath, at + "w", "size must be positive");
        // Touching the far edge is allowed: in a texture 64 wide, x = 48 with w = 16 ends at 64
        // and passes, while x = 49 fails.
        if (f.source.x < 0.0f || f.source.y < 0.0f || f.source.Right() > texW || f.source.Bottom() > texH)
            Fail(manifestPath, at + "x",
                 "rectangle lies outside the " + std::to_string(static_cast<int>(texW)) + " x " +
                     std::to_string(static_cast<int>(texH)) + " atlas");
        const std::string key = name.get<std::string>();
        // emplace does not replace an existing entry, so its false result reveals a repeated name,
        // which is an error rather than a silent override.
        if (!out.frames_.emplace(key, std::move(f)).second)
            Fail(manifestPath, at + "name", "duplicate sprite name \"" + key + "\"");
    }
    return out;
}

// Returns nullptr for an unknown name. The pointer leads into this atlas's own table, so it must
// not be used after the atlas is destroyed.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

// For names that must exist: an unknown one throws with the manifest's path instead of returning
// null.
const SpriteFrame& SpriteAtlas::Get(const std::string& name) const {
    if (const SpriteFrame* f = Find(name)) return *f;
    throw std::runtime_error(manifest_ + ": no sprite named \"" + name + "\"");
}

} // namespace tf
