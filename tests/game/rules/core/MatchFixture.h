/*
 * Gives the match tests a ready world with two opposing teams and cheap ways to make upgrades and
 * units. SetUp wipes the process-wide game state before it creates the world, and a test then
 * calls BuildTeams, or MakeTeam inside its own scene build. Components are owned by the world, so
 * the team pointers die with it in TearDown. Time moves only when a test calls Step or
 * StepSeconds.
 */
#pragma once
// A small match built in code: two teams (player left, AI right), each with an army, three ages and a
// research manager, plus unit templates made on demand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

// Each pair is the price of reaching a level and the bonus held once there; the first pair is the
// starting level. With {0, 1.0} and {100, 1.5}, the bonus is 1 until 100 gold buys 1.5. Level
// names stay empty, so Name() falls back to "line".
inline Upgrade Ladder(std::vector<std::pair<int, float>> levels, UnitType unlocks = UnitType::Support) {
    Upgrade u;
    u.name = "line";
    u.unitType = unlocks;
    for (auto [cost, bonus] : levels)
        u.levels.push_back(Upgrade::Level{"", "", cost, bonus});
    return u;
}

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests call SetUp again in their own body, so an earlier world is dropped before the
        // state it uses is reset.
        world.reset();
        ResetGameState(::testing::TempDir() + "tf_game_core_tests.db");
        world = std::make_unique<World>(1);
        world->MakeCurrent();
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        settings->NormalMode();
    }
    void TearDown() override {
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    // Builds both teams (Awake held back until both exist, as in a loaded scene) and links them.
    void BuildTeams(std::vector<int> expCosts = {100, 200, 300}) {
        world->BeginSceneBuild();
        player = MakeTeam("Player", -60, expCosts);
        ai = MakeTeam("AI", 60, expCosts);
        world->EndSceneBuild();
        // These links come after the scene build has ended, so nothing that runs at Awake can
        // count on them.
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }

    // Call this between BeginSceneBuild and EndSceneBuild: the team's army, ages and base are
    // assigned only after the component has been added.
    Team* MakeTeam(const std::string& name, float x, const std::vector<int>& expCosts) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        research->income = Ladder({{0, 1.0f}, {100, 1.5f}});
        // Each of the three ages starts with Special locked, and 50 gold buys the level that
        // unlocks it.
        for (int age = 0; age < 3; ++age)
            research->unitAgeUnlockUpgrades.push_back(Ladder({{0, 1.0f}, {50, 1.0f}}, UnitType::Special));
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int c : expCosts)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, c, "", "", ""});
        auto* base = world->CreateObject("Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        return team;
    }

    // The result is a template to be queued or spawned, not a unit standing in the match. The
    // defaults of one population space and one second keep the tests' sums simple.
    GameObject* UnitTemplate(const std::string& name, UnitType type, int cost, int pop = 1,
                             float spawnTime = 1, int health = 100) {
        GameObject* t = world->CreateTemplate(name);
        auto* u = t->AddComponent<Unit>();
        u->unitName = name;
        u->ourUnitType = type;
        u->cost = cost;
        u->populationSpace = pop;
        u->spawnTime = spawnTime;
        u->startingHealth = health;
        u->walkSpeed = 0; // stands still unless a test moves it
        return t;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step(); // the World advances the input state itself
    }
    // Sixty steps make one second. Adding 0.5 rounds to the nearest step: 0.33 s is 19.8 steps and
    // becomes 20, not 19.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<World> world;
    GameSettings* settings = nullptr;
    Team* player = nullptr;
    Team* ai = nullptr;
};

} // namespace tf::game::testing
