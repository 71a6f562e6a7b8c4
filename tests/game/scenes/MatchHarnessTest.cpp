// The harness's match fields. A tap scenario that switched the sound off used to switch it off for the
// player too: every scenario without a "store" of its own ran on the player's store.
#include <gtest/gtest.h>

#include "engine/harness/Scenario.h"
#include "engine/store/Store.h"
#include "game/rules/persistence/SaveManager.h"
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

} // namespace
} // namespace tf::game
