/*
 * Checks how numbers and booleans turn into text and how logged lines are kept in memory, searched
 * and counted by level.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace tf;

TEST(Log, ValueTextMatchesQuotedLines) {
    EXPECT_EQ(ToText(1.0f), "1");
    EXPECT_EQ(ToText(1.5f), "1.5");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
}

TEST(Log, KeepsLinesInMemoryByLevel) {
    Log::SetStderrLevel(LogLevel::Error, false);
    // Drops lines left by earlier tests, since the log is shared and the exact size is checked.
    Log::Clear();
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    ASSERT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(Log::Contains("b"));
    EXPECT_FALSE(Log::Contains("d"));
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 1);
}
