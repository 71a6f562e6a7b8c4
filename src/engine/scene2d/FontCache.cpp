/*
 * Opens fonts on first request and keeps them for reuse, handing out references to fonts it owns.
 * Get serves named files and falls back to Default.
 */
#include "engine/scene2d/FontCache.h"
#include "engine/core/Paths.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontList.h"

namespace tf {

FontCache::FontCache(RenderDevice& device) : device_(device) {}

FontCache::~FontCache() = default;

std::string FontCache::DefaultListPath() {
    std::string path = Paths::AssetDir();
    path.append("/fonts.json");
    return path;
}

void FontCache::SetDefaultCandidates(std::vector<std::string> paths) {
    candidates_ = std::move(paths);
    candidatesSet_ = true;
    // Makes the next Default() open from the new list. References that Default() returned earlier
    // stop being valid here.
    default_.reset();
}

Font& FontCache::Default() {
    if (default_) return *default_;
    // A flag, not a test for an empty list, so that a list set to empty is not replaced by the
    // file's.
    if (!candidatesSet_) {
        candidates_ = FontList::Load(DefaultListPath());
        candidatesSet_ = true;
    }
    default_ = Font::OpenFirst(device_, candidates_);
    return *default_;
}

Font& FontCache::Get(const std::string& name) {
    if (name.empty()) return Default();
    if (auto it = byName_.find(name); it != byName_.end()) return *it->second;
    if (!failed_.count(name)) {
        try {
            auto font = Font::Open(device_, name);
            // Taken before the move, which leaves `font` null. It stays valid when the map grows,
            // because the Font itself does not move.
            Font& f = *font;
            byName_[name] = std::move(font);
            return f;
        } catch (const std::exception& e) {
            // Remembered so that later requests for this name go straight to the default font
            // without another attempt or log entry.
            failed_[name] = true;
            Log::Error(std::string("Font \"") + name + "\" cannot be opened (" + e.what() +
                       "); the default font is used instead");
        }
    }
    return Default();
}

} // namespace tf
