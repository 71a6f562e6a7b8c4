#pragma once
// Fonts by name for renderers. The default font is the first usable file of the font list
// (assets/fonts.json by default: {"fonts": [...]}, see render/FontList.h); other names are font file paths.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {

class Font;
class RenderDevice;

class FontCache {
public:
    explicit FontCache(RenderDevice& device);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The default font (opened on first use). Throws std::runtime_error when no listed font opens.
    Font& Default();
    // A font by file path, or the default for an empty name. A file that does not open is logged once and
    // the default font is used instead.
    Font& Get(const std::string& name);

    // The candidate files for the default font (replaces the list read from the font list file).
    void SetDefaultCandidates(std::vector<std::string> paths);
    // Paths::AssetDir()/fonts.json.
    static std::string DefaultListPath();

private:
    RenderDevice& device_;
    std::vector<std::string> candidates_;
    bool candidatesSet_ = false;
    std::unique_ptr<Font> default_;
    std::unordered_map<std::string, std::unique_ptr<Font>> byName_;
    std::unordered_map<std::string, bool> failed_;
};

} // namespace tf
