/*
 * Reads a JSON font list and turns it into file paths in the order given, throwing with the list's
 * path on the first problem. It checks the document's shape only; whether the listed files exist
 * is not looked at here.
 */
#include "engine/render/FontList.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tf {

std::vector<std::string> FontList::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open font list");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": invalid JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("fonts")) throw std::runtime_error(path + ": fonts: missing");
    const nlohmann::json& fonts = doc["fonts"];
    if (!fonts.is_array())
        throw std::runtime_error(path + ": fonts: expected an array, found " +
                                 std::string(fonts.type_name()));
    const std::filesystem::path base = std::filesystem::path(path).parent_path();
    std::vector<std::string> out;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!fonts[i].is_string())
            throw std::runtime_error(path + ": fonts[" + std::to_string(i) + "]: expected a string, found " +
                                     fonts[i].type_name());
        std::filesystem::path p = fonts[i].get<std::string>();
        // An absolute entry is kept; a relative one is joined to the list's folder. With the list
        // at "data/fonts.json", "cjk/a.ttf" becomes "data/cjk/a.ttf".
        out.push_back((p.is_absolute() ? p : base / p).string());
    }
    if (out.empty()) throw std::runtime_error(path + ": fonts: the list is empty");
    return out;
}

} // namespace tf
