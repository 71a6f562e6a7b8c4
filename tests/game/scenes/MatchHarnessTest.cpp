// The harness's match fields. A tap scenario that switched the sound off used to switch it off for the
// player too: every scenario without a "store" of its own ran on the player's store.
#include <gtest/gtest.h>

#include "engine/core/DataError.h"
#include "engine/harness/Scenario.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/store/Store.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/scenes/GameWorldScene.h"
#include "game/scenes/MatchHarness.h"

namespace tf::game {
namespace {

TEST(MatchHarnessStore, AScenarioUsesItsOwnStoreAndNeverThePlayers) {
    const std::string named = ::testing::TempDir() + "tf_match_harness_named.db";
    const std::pair<nlohmann::json, std::string> cases[] = {
        {{{"store", named}}, named},
        {nlohmann::json::object(), MatchHarness::DefaultStorePath()},
    };
    for (const auto& [values, expected] : cases) {
        Scenario s;
        s.values = values;
        MatchHarness::ApplyScenario(s);
        EXPECT_EQ(SaveManager::StorePath(), expected) << values.dump();
        EXPECT_NE(SaveManager::StorePath(), Store::DefaultPath()) << values.dump();
        if (!Store::DefaultPath().empty()) { // without a data folder every store runs in memory
            EXPECT_FALSE(SaveManager::StorePath().empty()) << "empty opens the player's store";
        }
    }
    SaveManager::CloseStore();
    SaveManager::SetStorePath("");
}

TEST(MatchHarnessStore, AnEmptyOrMisTypedStoreIsABadScenarioNotThePlayersStore) {
    GameWorldScene::Register();
    MatchHarness::Register();
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"empty name", R"({"scene": "_Scenes/GameWorld", "seed": 1, "seconds": 1, "store": ""})",
         "a store file name"},
        {"not a string", R"({"scene": "_Scenes/GameWorld", "seed": 1, "seconds": 1, "store": 3})",
         "a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ScenarioParser::Parse(c.text, "store.json");
            ADD_FAILURE() << "parsed";
        } catch (const DataError& e) {
            EXPECT_EQ(e.path(), "/store");
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tf::game
