#pragma once
// The game service's texts in every language the game ships: the game's string tables
// (data/strings/<language>/), read once at start. A catalogue field "@str:<id>" (an achievement's title) and
// the pages' own wording are looked up per request in the language asked for (?hl=, else the browser's
// Accept-Language, else Chinese), as a real game service keeps each title per locale. A text that is not a
// reference is the same in every language.
#include <map>
#include <string>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "tools/games/GameCatalog.h"

namespace tf::games {

class CatalogTexts {
public:
    static constexpr const char* kDefaultLanguage = "zh";

    // Reads every language folder of `directory`; a folder without tables or a bad file is a DataError naming
    // it.
    static CatalogTexts Load(const std::string& directory);
    // Tables given directly (tests).
    static CatalogTexts FromTables(std::map<std::string, std::map<std::string, std::string>> tables);

    // Every reference of `catalog` (titles, descriptions, board titles and units) has a text in every
    // language; otherwise a DataError naming `catalogFile`, the field and the language.
    void Check(const GameCatalog& catalog, const std::string& catalogFile) const;

    // The languages, sorted.
    std::vector<std::string> Languages() const;
    bool HasLanguage(const std::string& language) const { return tables_.count(language) > 0; }
    // The language for a request: `hl` when it is one of ours, else the first of the Accept-Language header's
    // languages (by weight; "en-GB" counts as "en") that is, else Chinese.
    std::string Choose(const std::string& hl, const std::string& acceptLanguage) const;

    // The text of `id` in `language` (falling back to Chinese, then the id itself).
    std::string Get(const std::string& language, const std::string& id) const;
    // "@str:<id>" -> Get(language, id); any other text unchanged.
    std::string Resolve(const std::string& language, const std::string& text) const;
    // The text of `id` with its named placeholders filled ("{player}"); a text that does not fit its
    // arguments is shown unfilled.
    template <class... Args>
    std::string Format(const std::string& language, const std::string& id, Args&&... args) const {
        return FormatText(Get(language, id), std::forward<Args>(args)...);
    }
    // `text` with its placeholders filled, or unfilled when it does not fit the arguments.
    template <class... Args> static std::string FormatText(const std::string& text, Args&&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(std::forward<Args>(args)), ...);
        return FormatStore(text, store);
    }

private:
    static std::string FormatStore(const std::string& text,
                                   const fmt::dynamic_format_arg_store<fmt::format_context>& store);
    std::map<std::string, std::map<std::string, std::string>> tables_;
};

} // namespace tf::games
