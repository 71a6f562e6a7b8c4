/*
 * Checks how the process-wide StringTable finds, switches and formats texts. A language is a
 * folder of JSON files, and the ids of all its files form one table; tests either write such
 * folders and call SetLanguage, or install a table directly with SetTable. Directory, language and
 * log are shared by the whole process, so the fixture saves the first two, clears the log for its
 * counts and puts the settings back afterwards.
 */
#include "engine/text/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"

using namespace tf;

namespace {

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart; the seed can repeat between
        // runs, so leftovers are removed before the folder is made.
        dir_ = std::filesystem::temp_directory_path() /
               ("tf_strings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previousDir_ = StringTable::Directory();
        previousLanguage_ = StringTable::Language();
        StringTable::SetDirectory(dir_.string());
        Log::SetStderrLevel(LogLevel::Error, false);
        Log::Clear();
    }
    void TearDown() override {
        // The directory goes back first because SetLanguage reads from the directory in force.
        StringTable::SetDirectory(previousDir_);
        StringTable::SetLanguage(previousLanguage_);
        Log::SetStderrLevel(LogLevel::Warning);
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before any lookup.
        std::ofstream(dir_ / rel) << text;
    }
    int Warnings() const { return Log::CountLevel(LogLevel::Warning); }

    std::filesystem::path dir_;
    std::string previousDir_, previousLanguage_;
};

TEST_F(StringTableTest, ReadsEveryFileOfALanguageAndSwitchesAtOnce) {
    Write("zh/menus.json", R"({"menu.play": "开始游戏"})");
    Write("zh/hud.json", R"({"hud.gold": "{0} 金币"})");
    Write("en/menus.json", R"({"menu.play": "Play"})");
    Write("en/hud.json", R"({"hud.gold": "{0} gold"})");
    // The list is compared in order: "en" comes first although "zh" was written first.
    EXPECT_EQ(StringTable::AvailableLanguages(), (std::vector<std::string>{"en", "zh"}));

    ASSERT_TRUE(StringTable::SetLanguage("zh"));
    const int version = StringTable::Version();
    EXPECT_EQ(StringTable::Resolve("@str:menu.play"), "开始游戏");
    EXPECT_EQ(StringTable::Format("hud.gold", 25), "25 金币");

    ASSERT_TRUE(StringTable::SetLanguage("en"));
    EXPECT_GT(StringTable::Version(), version);
    EXPECT_EQ(StringTable::Language(), "en");
    EXPECT_EQ(StringTable::Resolve("@str:menu.play"), "Play");
    EXPECT_EQ(StringTable::Format("hud.gold", 25), "25 gold");
    EXPECT_EQ(StringTable::Resolve("plain text"), "plain text"); // not a reference: shown as written
}

TEST_F(StringTableTest, AMissingIdShowsTheIdAndLogsOneLine) {
    StringTable::SetTable("zh", {{"a", "甲"}});
    EXPECT_EQ(StringTable::Get("menu.nothing"), "menu.nothing");
    EXPECT_EQ(StringTable::Resolve("@str:menu.nothing"), "menu.nothing");
    EXPECT_EQ(StringTable::Format("menu.nothing", 3), "menu.nothing");
    // Three lookups of the same missing id, through Get, Resolve and Format, add up to one
    // warning.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_FALSE(StringTable::Has("menu.nothing"));
    EXPECT_TRUE(StringTable::Has("a"));
}

TEST_F(StringTableTest, NamedPlaceholdersAndAMismatchedTextShownUnfilled) {
    StringTable::SetTable("en", {{"need", "You need {research} to unlock {unit}"}, {"bad", "{0} and {1}"}});
    EXPECT_EQ(StringTable::Format("need", fmt::arg("research", "Bronze"), fmt::arg("unit", "Mammoth")),
              "You need Bronze to unlock Mammoth");
    EXPECT_EQ(StringTable::Format("bad", 1), "{0} and {1}"); // one argument short: the raw text, no throw
    EXPECT_EQ(StringTable::Format("bad", 1), "{0} and {1}");
    // The second failed Format of the same id adds no further warning.
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(StringTableTest, BadTablesAreRefusedAndTheTableInForceStays) {
    StringTable::SetTable("zh", {{"a", "甲"}});
    // Each file is valid alone; the language fails because both define "a".
    Write("dup/one.json", R"({"a": "x"})");
    Write("dup/two.json", R"({"a": "y"})");
    Write("num/one.json", R"({"a": 5})");
    Write("broken/one.json", R"({"a": )");
    for (const char* language : {"dup", "num", "broken", "none"}) {
        SCOPED_TRACE(language);
        EXPECT_FALSE(StringTable::SetLanguage(language));
        EXPECT_EQ(StringTable::Language(), "zh");
        EXPECT_EQ(StringTable::Get("a"), "甲");
    }
    // One error for each refused language; "none" has no folder at all.
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 4);
    try {
        StringTable::ReadFile((dir_ / "num/one.json").string());
        FAIL() << "a number was read as a text";
    } catch (const DataError& e) {
        // The path is a JSON pointer to the offending entry, here the key "a" at the top level.
        EXPECT_EQ(e.path(), "/a");
    }
}

} // namespace
