#pragma once
// The ordered list of sorting layer names, from data/render/sorting_layers.json:
//   {"layers": ["Background", "Default", ...]}   (first = drawn first, underneath)
// Loaded on first use from the data folder (Paths::DataDir()); tests and tools may set their own list.
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class SortingLayers {
public:
    // Index of a layer name; -1 when the list has no such layer.
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
    // Replaces the list (bumps Generation so renderers look their index up again).
    static void Set(std::vector<std::string> names);
    // Reads a list file; throws DataError naming the file and the field on bad input.
    static std::vector<std::string> Load(const std::string& path);
    // Changes whenever the list changes.
    static std::uint64_t Generation();
    // The default file: <data folder>/render/sorting_layers.json.
    static std::string DefaultPath();
};

} // namespace tf
