#pragma once
// What the art baker needs besides the SVG: the scale (pixels per SVG unit), the trim margin, the parts that
// must exist and pivots set from outside the file. Read from the sidecar <name>.bake.json next to the SVG;
// command-line values override it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class ArtBakeOptions {
public:
    std::optional<double> scale;                         // pixels per SVG user unit; required
    int margin = 2;                                      // transparent pixels around each trimmed part
    std::vector<std::string> requiredParts;              // groups that must exist (empty: no check)
    std::map<std::string, std::array<double, 2>> pivots; // part -> pivot as 0-1 of its drawn bounds

    // Reads a sidecar; throws std::runtime_error naming the file and the field on bad input.
    static ArtBakeOptions LoadSidecar(const std::string& path);
    // Values present in `overrides` replace ours (scale, margin, a non-empty part list, individual pivots).
    void MergeFrom(const ArtBakeOptions& overrides, bool marginGiven);
    // Parses "0.5 0.1" or "0.5,0.1": two numbers in 0..1. Throws std::invalid_argument with a reason.
    static std::array<double, 2> ParsePivot(const std::string& text);
};

} // namespace tf
