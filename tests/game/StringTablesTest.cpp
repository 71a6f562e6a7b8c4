// The shipped string tables (data/strings/<language>/): every language holds the same ids with the same
// placeholders, and every id that data or code names ("@str:<id>" in data/, StringTable::Get/Format("<id>")
// and "@str:<id>" in src/) is in them.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

#include "engine/text/StringTable.h"
#include "engine/text/Utf8.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

// A file that cannot be opened gives an empty string, not an error, so the scan would find no ids
// in it.
std::string StringTablesReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives the distinct placeholder names and drops any format part after the colon: "{n:0.0} of
// {max}, {n}" yields {"max", "n"}. Because the result is a set, a translation may reorder or
// repeat placeholders without failing the comparison.
std::set<std::string> StringTablesPlaceholders(const std::string& text) {
    static const std::regex placeholder(R"(\{([A-Za-z0-9_]*)(:[^}]*)?\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        out.insert((*it)[1].str());
    return out;
}

// Ids named by the files under `root` with one of `extensions`, each with the first file naming it.
std::map<std::string, std::string> StringTablesIdsUsed(const fs::path& root,
                                                       const std::set<std::string>& extensions,
                                                       const std::vector<std::regex>& patterns) {
    // Directory iteration order is unspecified, so when several files name an id, which one is
    // kept can vary. It only serves the failure message.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || !extensions.count(e.path().extension().string())) continue;
        const std::string rel = fs::relative(e.path(), root).string();
        if (rel.rfind("strings/", 0) == 0) continue; // the tables themselves
        const std::string text = StringTablesReadAll(e.path());
        // Each pattern must capture the id as its first group, as that group becomes the key.
        for (const std::regex& re : patterns)
            for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
                 ++it)
                out.emplace((*it)[1].str(), rel);
    }
    return out;
}

class StringTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* language : {"zh", "en"})
            tables[language] = StringTable::ReadLanguage(std::string(TF_DATA_DIR) + "/strings/" + language);
    }
    std::map<std::string, Table> tables;
};

TEST_F(StringTables, EveryLanguageHoldsTheSameIdsWithTheSamePlaceholders) {
    // operator[] would create an empty table for a missing key, and the loop over it would check
    // nothing. The assertion on zh rules that out.
    const Table& zh = tables["zh"];
    const Table& en = tables["en"];
    ASSERT_FALSE(zh.empty());
    for (const auto& [id, text] : zh) {
        SCOPED_TRACE(id);
        auto other = en.find(id);
        if (other == en.end()) {
            ADD_FAILURE() << "has no English text";
            continue;
        }
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(other->second.empty());
        EXPECT_EQ(StringTablesPlaceholders(text), StringTablesPlaceholders(other->second));
    }
    // The reverse pass only looks for ids that zh lacks, since the first loop has already compared
    // the placeholders of shared ids.
    for (const auto& [id, text] : en) {
        EXPECT_TRUE(zh.count(id)) << id << " has no Chinese text";
        // The range spans the common Chinese ideographs, such as U+80DC. Chinese punctuation such
        // as U+3002 lies below it and passes.
        for (char32_t cp : Utf8::CodePoints(text))
            EXPECT_FALSE(cp >= 0x3400 && cp <= 0x9FFF) << id << ": the English text holds Chinese: " << text;
    }
    // The shipped languages are exactly these two folders.
    StringTable::SetDirectory(std::string(TF_DATA_DIR) + "/strings");
    EXPECT_EQ(StringTable::AvailableLanguages(), (std::vector<std::string>{"en", "zh"}));
}

TEST_F(StringTables, EveryIdNamedByDataOrCodeExists) {
    const std::regex reference(R"(@str:([A-Za-z0-9_.\-]+))");
    // Whitespace, line breaks included, may follow the parenthesis, so wrapped calls are found.
    // Only the quoted literal is read: Get("unit." + name) would count as the id "unit." and be
    // reported as lacking.
    const std::regex call(R"(StringTable::(?:Get|Format|Has|Reference)\(\s*"([A-Za-z0-9_.\-]+)\")");
    std::map<std::string, std::string> used = StringTablesIdsUsed(TF_DATA_DIR, {".json"}, {reference});
    // Relies on TF_DATA_DIR having no trailing slash, for which parent_path would give the data
    // folder itself.
    const fs::path src = fs::path(TF_DATA_DIR).parent_path() / "src";
    // emplace leaves existing entries alone, so an id named in both places is reported with its
    // data file.
    for (auto& [id, file] : StringTablesIdsUsed(src, {".cpp", ".h"}, {reference, call}))
        used.emplace(id, file);
    EXPECT_GT(used.size(), 100u); // the scan found the data's references
    for (const auto& [id, file] : used) {
        EXPECT_TRUE(tables["zh"].count(id)) << file << " names " << id << ", which the Chinese table lacks";
        EXPECT_TRUE(tables["en"].count(id)) << file << " names " << id << ", which the English table lacks";
    }
}

} // namespace
} // namespace tf::game
