/*
 * Keeps one process-wide table of texts for the current language, read from the JSON files in that
 * language's folder. Lookups load the default language on first use, while SetLanguage and
 * SetTable replace the whole table through one shared install step. Reading finishes before
 * anything is replaced, so a language that fails to load leaves the earlier texts in place. Faulty
 * ids are logged once per installed table and show up as the id or the raw pattern. The shared
 * state has no lock.
 */
#include "engine/text/StringTable.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Paths.h"

namespace tf {

namespace {

struct StringTableState {
    std::string directory = Paths::DataDir() + "/strings";
    std::string language = "zh";
    std::map<std::string, std::string, std::less<>> entries;
    bool loaded = false;
    // Grows by one per installed table and stays put on a failed load, so a changed number means
    // that texts fetched earlier may be stale.
    int version = 0;
    std::set<std::string, std::less<>> reported; // ids and texts already logged as faulty
};

StringTableState& StringTableTheState() {
    static StringTableState state;
    return state;
}

void StringTableInstall(const std::string& language, std::map<std::string, std::string> entries) {
    auto& s = StringTableTheState();
    s.language = language;
    s.entries.clear();
    // The two maps differ in comparator type, so the map cannot be moved whole; keys are copied
    // and texts moved.
    for (auto& [k, v] : entries)
        s.entries.emplace(k, std::move(v));
    s.loaded = true;
    s.reported.clear();
    ++s.version;
}

void StringTableEnsureLoaded() {
    auto& s = StringTableTheState();
    if (s.loaded) return;
    s.loaded = true; // one attempt: a missing default table shows ids
    StringTable::SetLanguage(s.language);
}

} // namespace

std::map<std::string, std::string> StringTable::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "a string table file", "no readable file");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(path, "", "JSON", e.what());
    }
    if (!j.is_object()) throw DataError(path, "", "an object of id -> text", j.type_name());
    std::map<std::string, std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_string()) throw DataError(path, "/" + it.key(), "a text", it.value().type_name());
        out[it.key()] = it.value().get<std::string>();
    }
    return out;
}

// Takes effect at the next load: a table already installed stays as it is.
void StringTable::SetDirectory(const std::string& directory) {
    StringTableTheState().directory = directory;
}

const std::string& StringTable::Directory() {
    return StringTableTheState().directory;
}

std::map<std::string, std::string> StringTable::ReadLanguage(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    if (ec || files.empty()) throw DataError(folder, "", "a folder of string table files", "none");
    // Directory order is unspecified; sorting makes a duplicate id name the same two files on
    // every run.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> all;
    std::map<std::string, std::string> from; // id -> file it came from
    for (const auto& file : files) {
        for (auto& [id, text] : ReadFile(file.string())) {
            // With "ok" in both a.json and b.json, a.json is read first, so the error points at
            // "/ok" in b.json and names a.json as the holder.
            if (auto it = from.find(id); it != from.end())
                throw DataError(file.string(), "/" + id, "an id no other file of the language has",
                                "the id of " + it->second);
            from[id] = file.string();
            all[id] = std::move(text);
        }
    }
    return all;
}

bool StringTable::SetLanguage(const std::string& language) {
    auto& s = StringTableTheState();
    const std::string folder = s.directory + "/" + language;
    try {
        StringTableInstall(language, ReadLanguage(folder));
        return true;
    } catch (const DataError& e) {
        // A failed explicit choice also counts as the one load attempt, so later lookups do not go
        // on to load the default language.
        s.loaded = true;
        Log::Error("String table " + folder + " not loaded: " + e.what());
        return false;
    }
}

void StringTable::SetTable(const std::string& language, std::map<std::string, std::string> entries) {
    StringTableInstall(language, std::move(entries));
}

const std::string& StringTable::Language() {
    StringTableEnsureLoaded();
    return StringTableTheState().language;
}

// Loads first, so with no earlier install the first call gives 1 when the default table loads and
// 0 when it fails.
int StringTable::Version() {
    StringTableEnsureLoaded();
    return StringTableTheState().version;
}

// Lists subfolders without looking inside them, and gives an empty list when the directory cannot
// be opened.
std::vector<std::string> StringTable::AvailableLanguages() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(StringTableTheState().directory, ec)) {
        if (e.is_directory()) out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool StringTable::Has(std::string_view id) {
    StringTableEnsureLoaded();
    const auto& e = StringTableTheState().entries;
    return e.find(id) != e.end();
}

std::string StringTable::Get(std::string_view id) {
    StringTableEnsureLoaded();
    auto& s = StringTableTheState();
    auto it = s.entries.find(id);
    if (it != s.entries.end()) return it->second;
    if (s.reported.insert(std::string(id)).second) {
        Log::Warning("Missing text id " + std::string(id) + " in string table " + s.language);
    }
    return std::string(id);
}

std::string StringTable::Resolve(std::string_view text) {
    // Must come before the cut below, since substr throws when the text is shorter than the
    // prefix.
    if (!IsReference(text)) return std::string(text);
    return Get(text.substr(kPrefix.size()));
}

std::string StringTable::FormatStore(std::string_view id,
                                     const fmt::dynamic_format_arg_store<fmt::format_context>& store) {
    // For a missing id this is the id itself, which is then formatted like any other pattern.
    std::string pattern = Get(id);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& e) {
        auto& s = StringTableTheState();
        // The "format:" prefix keeps this record apart from the missing-id record for the same id
        // in the shared set.
        if (s.reported.insert("format:" + std::string(id)).second) {
            Log::Warning("Text " + std::string(id) + " does not fit its arguments: " + e.what());
        }
        return pattern;
    }
}

} // namespace tf
