#pragma once
#include <string>
#include <vector>

namespace tf {

// The font files the game may use, in order of preference, from a JSON file {"fonts": ["path", ...]}.
// Font::OpenFirst takes the result. Relative paths are relative to the list's folder.
class FontList {
public:
    // Throws std::runtime_error naming the file and the field on bad input.
    static std::vector<std::string> Load(const std::string& path);
};

} // namespace tf
