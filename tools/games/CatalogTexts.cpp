/*
 * Holds one id-to-text table per language and answers lookups from them. Load or FromTables fills
 * the tables, Check compares a catalogue's references against them, and Choose picks a language
 * that can be passed to Get or Resolve. Lookups fall back rather than fail, so a gap shows as a
 * default-language text or a bare id; Check turns such a gap into an error.
 */
#include "tools/games/CatalogTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/DataError.h"
#include "engine/text/StringTable.h"

namespace tf::games {

namespace {

std::string CatalogTextsLower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string CatalogTextsTrim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    // A blank string has no first character to cut from, and substr at npos would throw.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

} // namespace

CatalogTexts CatalogTexts::Load(const std::string& directory) {
    CatalogTexts texts;
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    for (const auto& e : std::filesystem::directory_iterator(directory, ec))
        if (e.is_directory()) folders.push_back(e.path());
    // With `ec`, a directory that cannot be opened yields an empty iteration instead of an
    // exception, and this test reports it.
    if (ec || folders.empty())
        throw DataError(directory, "", "a folder of string tables, one folder per language", "none");
    // The folder name becomes the key unchanged. Choose looks languages up in lower case, so it
    // can pick just those folders whose names are lower case.
    for (const auto& folder : folders)
        texts.tables_[folder.filename().string()] = StringTable::ReadLanguage(folder.string());
    return texts;
}

CatalogTexts CatalogTexts::FromTables(std::map<std::string, std::map<std::string, std::string>> tables) {
    CatalogTexts texts;
    texts.tables_ = std::move(tables);
    return texts;
}

void CatalogTexts::Check(const GameCatalog& catalog, const std::string& catalogFile) const {
    // Plain text passes, and the first gap throws. If the third achievement's title is missing,
    // the field reads /achievements/2/title, as indexes count from 0.
    auto check = [&](const std::string& text, const std::string& field) {
        if (!StringTable::IsReference(text)) return;
        const std::string id = text.substr(StringTable::kPrefix.size());
        for (const auto& [language, table] : tables_)
            if (!table.count(id))
                throw DataError(catalogFile, field, "a text in every language's string table",
                                "no \"" + id + "\" in " + language);
    };
    for (size_t i = 0; i < catalog.Achievements().size(); ++i) {
        const auto& a = catalog.Achievements()[i];
        check(a.title, "/achievements/" + std::to_string(i) + "/title");
        check(a.description, "/achievements/" + std::to_string(i) + "/description");
    }
    for (size_t i = 0; i < catalog.Leaderboards().size(); ++i) {
        const auto& b = catalog.Leaderboards()[i];
        check(b.title, "/leaderboards/" + std::to_string(i) + "/title");
        check(b.unit, "/leaderboards/" + std::to_string(i) + "/unit");
    }
}

std::vector<std::string> CatalogTexts::Languages() const {
    std::vector<std::string> out;
    for (const auto& [language, _] : tables_)
        out.push_back(language);
    return out;
}

std::string CatalogTexts::Choose(const std::string& hl, const std::string& acceptLanguage) const {
    // `hl` is compared whole, apart from case: "EN" selects en, while "en-GB" is looked up as
    // en-gb and, without such a table, leaves the choice to the header.
    if (HasLanguage(CatalogTextsLower(hl))) return CatalogTextsLower(hl);
    // "en-GB,en;q=0.9,zh;q=0.8": the heaviest language we have wins; equal weights keep their order.
    std::string best;
    // Starting at 0 with a strict comparison also rules out q=0 entries. If zh is the one language
    // held, the header above passes over the entries at 1 and 0.9 and takes zh at 0.8.
    double bestWeight = 0;
    size_t start = 0;
    // An empty header runs the loop once with an empty entry that matches no ordinary language.
    // The last entry sets start to size + 1, which ends the loop.
    while (start <= acceptLanguage.size()) {
        size_t end = acceptLanguage.find(',', start);
        if (end == std::string::npos) end = acceptLanguage.size();
        std::string entry = acceptLanguage.substr(start, end - start);
        start = end + 1;
        double weight = 1;
        if (size_t semi = entry.find(';'); semi != std::string::npos) {
            std::string param = CatalogTextsTrim(entry.substr(semi + 1));
            entry = entry.substr(0, semi);
            // strtod gives 0 for an unreadable number, so such an entry is never chosen.
            if (param.rfind("q=", 0) == 0) weight = std::strtod(param.c_str() + 2, nullptr);
        }
        std::string tag = CatalogTextsLower(CatalogTextsTrim(entry));
        std::string language = tag.substr(0, tag.find('-'));
        if (weight > bestWeight && HasLanguage(language)) {
            best = language;
            bestWeight = weight;
        }
    }
    return best.empty() ? kDefaultLanguage : best;
}

std::string CatalogTexts::Get(const std::string& language, const std::string& id) const {
    // The fallback applies to a missing table or id; an empty text that is found is returned as it
    // is.
    for (const std::string& l : {language, std::string(kDefaultLanguage)}) {
        auto table = tables_.find(l);
        if (table == tables_.end()) continue;
        auto it = table->second.find(id);
        if (it != table->second.end()) return it->second;
    }
    return id;
}

std::string CatalogTexts::Resolve(const std::string& language, const std::string& text) const {
    if (!StringTable::IsReference(text)) return text;
    return Get(language, text.substr(StringTable::kPrefix.size()));
}

std::string CatalogTexts::FormatStore(const std::string& text,
                                      const fmt::dynamic_format_arg_store<fmt::format_context>& store) {
    // The text is known at run time only, so its placeholders cannot be checked earlier. An
    // argument name that is not in the store, or an unmatched brace, makes vformat throw.
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error&) {
        return text;
    }
}

} // namespace tf::games
