/*
 * Turns a JSON file into checked lists of achievements and leaderboards. Load reads the whole file
 * and hands the text to Parse, which walks it in order and throws a DataError at the first fault,
 * so a caller never receives a half-filled catalogue. The helpers build the error's field path as
 * they descend, for example /leaderboards/0/order. Entries keep the file's order.
 */
#include "tools/games/GameCatalog.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace tf::games {

namespace {

using nlohmann::json;

// Words the "found" half of an error message. Parsed text can hold no other kinds than these, so
// what passes the tests is an object.
std::string CatalogKindOf(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    return "an object";
}

// `path` is the parent's path, empty for the root, so the missing field is named /achievements or
// /achievements/0/id. The result refers into `object` and must not outlive the parsed document.
// Callers check that `object` is an object first, so that a wrong type is not reported as a
// missing field.
const json& CatalogField(const json& object, const char* name, const std::string& path,
                         const std::string& file) {
    auto it = object.find(name);
    if (it == object.end())
        throw DataError(file, path + "/" + name, "a field \"" + std::string(name) + "\"", "none");
    return *it;
}

std::string CatalogText(const json& object, const char* name, const std::string& path,
                        const std::string& file) {
    const json& v = CatalogField(object, name, path, file);
    // An empty string is refused like a wrong type, which keeps ids and titles from being blank.
    if (!v.is_string() || v.get<std::string>().empty())
        throw DataError(file, path + "/" + name, "a non-empty string", CatalogKindOf(v));
    return v.get<std::string>();
}

} // namespace

GameCatalog GameCatalog::Load(const std::string& path) {
    std::error_code ec;
    // On some platforms a directory opens as a stream and fails only on reading, so it is ruled
    // out first. A missing path makes is_directory return false and is reported by the open test
    // below.
    if (std::filesystem::is_directory(path, ec)) throw DataError(path, "/", "a file", "a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "/", "a readable file", "no such file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

GameCatalog GameCatalog::Parse(const std::string& text, const std::string& file) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next line reports with the file's name.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw DataError(file, "/", "valid JSON", "a syntax error");
    if (!root.is_object()) throw DataError(file, "/", "an object", CatalogKindOf(root));
    GameCatalog catalog;
    std::set<std::string> ids;
    // The achievements array is required but may be empty, whereas leaderboards may be left out
    // altogether.
    const json& list = CatalogField(root, "achievements", "", file);
    if (!list.is_array()) throw DataError(file, "/achievements", "an array", CatalogKindOf(list));
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = "/achievements/" + std::to_string(i);
        const json& a = list[i];
        if (!a.is_object()) throw DataError(file, at, "an object", CatalogKindOf(a));
        CatalogAchievement entry;
        entry.id = CatalogText(a, "id", at, file);
        entry.title = CatalogText(a, "title", at, file);
        entry.description = CatalogText(a, "description", at, file);
        const json& hidden = CatalogField(a, "hidden", at, file);
        if (!hidden.is_boolean()) throw DataError(file, at + "/hidden", "a boolean", CatalogKindOf(hidden));
        entry.hidden = hidden.get<bool>();
        // insert gives false in `second` when the id is already there, so the later of two equal
        // entries is the one named. The set keeps its own copy, which leaves the entry free to be
        // moved afterwards.
        if (!ids.insert(entry.id).second)
            throw DataError(file, at + "/id", "an identifier used once", "\"" + entry.id + "\" again");
        catalog.achievements_.push_back(std::move(entry));
    }
    auto boards = root.find("leaderboards");
    if (boards != root.end()) {
        if (!boards->is_array()) throw DataError(file, "/leaderboards", "an array", CatalogKindOf(*boards));
        // Boards have their own set, so a board may share its id with an achievement.
        std::set<std::string> boardIds;
        for (size_t i = 0; i < boards->size(); ++i) {
            std::string at = "/leaderboards/" + std::to_string(i);
            const json& b = (*boards)[i];
            if (!b.is_object()) throw DataError(file, at, "an object", CatalogKindOf(b));
            CatalogLeaderboard board;
            board.id = CatalogText(b, "id", at, file);
            board.title = CatalogText(b, "title", at, file);
            std::string order = CatalogText(b, "order", at, file);
            if (order != "ascending" && order != "descending")
                throw DataError(file, at + "/order", "\"ascending\" or \"descending\"", "\"" + order + "\"");
            board.ascending = order == "ascending";
            // Unlike the title, the unit may be absent or empty; when present it must still be a
            // string, and null is refused.
            auto unit = b.find("unit");
            if (unit != b.end()) {
                if (!unit->is_string()) throw DataError(file, at + "/unit", "a string", CatalogKindOf(*unit));
                board.unit = unit->get<std::string>();
            }
            if (!boardIds.insert(board.id).second)
                throw DataError(file, at + "/id", "an identifier used once", "\"" + board.id + "\" again");
            catalog.leaderboards_.push_back(std::move(board));
        }
    }
    return catalog;
}

// A linear search that returns null for an unknown id. The pointer refers into the catalogue's own
// vector, so it must not be used after the catalogue is gone.
const CatalogAchievement* GameCatalog::FindAchievement(const std::string& id) const {
    for (const auto& a : achievements_)
        if (a.id == id) return &a;
    return nullptr;
}

const CatalogLeaderboard* GameCatalog::FindLeaderboard(const std::string& id) const {
    for (const auto& b : leaderboards_)
        if (b.id == id) return &b;
    return nullptr;
}

} // namespace tf::games
