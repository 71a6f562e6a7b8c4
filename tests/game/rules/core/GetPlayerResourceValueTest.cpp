// GetPlayerResourceValue: the label texts for gold, XP and population.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GetPlayerResourceValue.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/Unit.h"

namespace tf::game {
namespace {

// Each test gets its own store, a fresh world and one label driven by a single
// GetPlayerResourceValue. The raw pointers belong to world_ and are valid only until TearDown
// destroys it.
class GetPlayerResourceValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test programs running side by side out of each
        // other's store.
        dir_ = std::filesystem::temp_directory_path() / ("tf_resource_value_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        SaveManager::SetStorePath((dir_ / "store.db").string());
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        world_ = std::make_unique<World>(3);
        world_->MakeCurrent();
        GameObject* side = world_->CreateObject("Player");
        army_ = side->AddComponent<Army>();
        team_ = side->AddComponent<Team>();
        team_->army = army_;
        GameObject* labelObject = world_->CreateObject("Label");
        // Label and value sit on the same object and are not linked here. The first test expects
        // ourText to be this label, so the component has to find it by itself.
        label_ = labelObject->AddComponent<Label>();
        value_ = labelObject->AddComponent<GetPlayerResourceValue>();
        value_->player = team_;
    }
    void TearDown() override {
        // The world goes before the store is closed, and the store is closed before its folder is
        // deleted from under it.
        world_.reset();
        SaveManager::CloseStore();
        std::filesystem::remove_all(dir_);
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
    }
    std::string TextFor(GetPlayerResourceValue::Resource r) {
        value_->resource = r;
        world_->Step(); // the label is written on every physics step
        return label_->text;
    }

    std::filesystem::path dir_;
    std::unique_ptr<World> world_;
    Army* army_ = nullptr;
    Team* team_ = nullptr;
    Label* label_ = nullptr;
    GetPlayerResourceValue* value_ = nullptr;
};

// Gold has a space before its unit and experience has none, so the two formats must not be merged
// into one.
TEST_F(GetPlayerResourceValueTest, WritesEachResourceWithItsUnit) {
    EXPECT_EQ(value_->ourText.Get(), label_);
    team_->currentGold = 1250;
    team_->currentXP = 37;
    EXPECT_EQ(TextFor(GetPlayerResourceValue::Resource::Gold), "1250 金币");
    EXPECT_EQ(TextFor(GetPlayerResourceValue::Resource::Xp), "37经验");
}

// Units are put in the army's list by hand, with no spawning involved. Four units of 10 spaces
// each give 40, shown against the maximum of 60.
TEST_F(GetPlayerResourceValueTest, PopulationReadsUsedSlashMaximum) {
    army_->maxPopulation = 60;
    GameObject* holder = world_->CreateObject("Units");
    for (int i = 0; i < 4; ++i) {
        auto* unit = holder->AddComponent<Unit>();
        unit->populationSpace = 10;
        army_->units.emplace_back(unit);
    }
    EXPECT_EQ(TextFor(GetPlayerResourceValue::Resource::PopulationSpace),
              "40/60 人口"); // the population in the HUD's language
}

// The label starts with a marker text, which tells "left alone" apart from "cleared".
TEST_F(GetPlayerResourceValueTest, WritesNothingWithoutAPlayer) {
    label_->text = "unchanged";
    value_->player = nullptr;
    EXPECT_EQ(TextFor(GetPlayerResourceValue::Resource::Gold), "unchanged");
}

} // namespace
} // namespace tf::game
