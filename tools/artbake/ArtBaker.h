#pragma once
// Bakes one SVG character or prop: every top-level <g id> becomes a trimmed sprite rendered alone, with a
// pivot and its place in the SVG, and all sprites are packed into one atlas. The manifest format is in
// docs/assets.md.
#include "artbake/ArtBakeOptions.h"
#include "artbake/RgbaImage.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace tf {

struct BakedSprite {
    std::string name;                 // the group's id
    RgbaImage image;                  // trimmed, with the margin
    int order = 0;                    // paint order in the SVG (0 is drawn first)
    std::array<double, 2> pivot{};    // 0-1 of the image, measured from its top-left corner
    std::array<double, 2> pivotSvg{}; // the pivot in SVG user units
    std::array<double, 2> position{}; // the image's top-left corner in SVG user units
    std::string pivotSource;          // "data-pivot", "marker", "sidecar" or "centre"
    IntRect atlasRect;                // where the sprite sits in the atlas
};

struct BakedArt {
    std::string source; // the SVG as named in the manifest
    double scale = 1;   // pixels per SVG unit
    int margin = 0;
    std::array<double, 4> viewBox{};  // x, y, width, height of the document in SVG units
    std::vector<BakedSprite> sprites; // in paint order
    RgbaImage atlas;

    nlohmann::json Manifest() const;
};

class ArtBaker {
public:
    explicit ArtBaker(ArtBakeOptions options) : options_(std::move(options)) {}

    // Renders everything in memory. `sourceName` is how the manifest names the SVG (e.g. "demo/figure.svg").
    // Throws std::runtime_error naming the file: unreadable or bad SVG, no scale, a missing required group, a
    // part that draws nothing, a bad data-pivot, a sidecar pivot for a group that does not exist.
    BakedArt Bake(const std::string& svgPath, const std::string& sourceName) const;

    // Writes <dir>/manifest.json, <dir>/atlas.png and <dir>/parts/<name>.png, removing part PNGs of groups
    // that no longer exist.
    static void Write(const BakedArt& art, const std::string& dir);

private:
    ArtBakeOptions options_;
};

} // namespace tf
