#pragma once
// StringTable: the player-visible texts of one language at a time, keyed by stable ids ("menu.title.start").
// One folder per language, `<directory>/<language>/`, of JSON files (one per area: menus.json, hud.json ...),
// each an object of id -> text; an id lives in one file only. Texts may carry fmt
// placeholders ("{0}", "{gold}") filled by Format. The process holds one current table; SetLanguage swaps it
// and bumps Version(), so anything showing a text by id (a Label whose text is "@str:<id>") re-resolves it.
// A missing id shows the id itself and logs one line (once per id), never an empty text or a throw.
#include <fmt/args.h>
#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class StringTable {
public:
    // A text in data or code that starts with this prefix names a table entry: "@str:common.loading".
    static constexpr std::string_view kPrefix = "@str:";

    // Reads one table file; throws DataError naming the file and the entry that is not a text.
    static std::map<std::string, std::string> ReadFile(const std::string& path);
    // Reads every file of one language's folder; throws DataError for a bad file or an id found twice.
    static std::map<std::string, std::string> ReadLanguage(const std::string& folder);

    // The folder of the table files (default: the data folder's strings/).
    static void SetDirectory(const std::string& directory);
    static const std::string& Directory();
    // Loads `<directory>/<language>/` and makes it current. A missing or broken file logs one error and
    // keeps the table in force; returns whether the language was applied.
    static bool SetLanguage(const std::string& language);
    // Installs a table directly (tests, tools).
    static void SetTable(const std::string& language, std::map<std::string, std::string> entries);
    // The current language ("zh" until another is set); loads the default table on first use.
    static const std::string& Language();
    // Bumps whenever the current table changes.
    static int Version();
    // The languages that have a folder in the directory, sorted.
    static std::vector<std::string> AvailableLanguages();

    static bool Has(std::string_view id);
    // The text of `id`; the id itself (and one log line per id) when the table has none.
    static std::string Get(std::string_view id);
    // "@str:<id>" -> Get(id); any other text unchanged.
    static std::string Resolve(std::string_view text);
    static bool IsReference(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }
    static std::string Reference(std::string_view id) { return std::string(kPrefix) + std::string(id); }

    // The text of `id` with its placeholders filled: positional ("{0}") or named (fmt::arg("gold", 5)).
    // A text whose placeholders do not match the arguments is shown unfilled and logged once.
    template <class... Args> static std::string Format(std::string_view id, Args&&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(std::forward<Args>(args)), ...);
        return FormatStore(id, store);
    }

private:
    static std::string FormatStore(std::string_view id,
                                   const fmt::dynamic_format_arg_store<fmt::format_context>& s);
};

} // namespace tf
