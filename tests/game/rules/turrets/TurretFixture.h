#pragma once
// A small match built in code for the turrets: two teams (player left at x = -60, AI right at x = 60), each
// with research, ages and a tower column of four blocks whose look changes with the age, plus turret
// templates of each class made on demand. The AI's column is turned 180 degrees about the vertical axis, as
// in the match data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameTestState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/AgeTurretManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretTypes.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

inline Upgrade Ladder(std::vector<std::pair<int, float>> levels, UnitType type = UnitType::Support) {
    Upgrade u;
    u.name = "line";
    u.unitType = type;
    for (auto [cost, bonus] : levels)
        u.levels.push_back(Upgrade::Level{"", "", cost, bonus});
    return u;
}

class TurretFixture : public ::testing::Test {
protected:
    static constexpr int kBlocks = 4;
    static constexpr int kAges = 7;

    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_turrets_tests.db");
        RegisterTurretTypes(); // the attack states' hook, for the turrets' controllers
        world = std::make_unique<World>(7);
        world->MakeCurrent();
        animation = std::make_unique<AnimationSystem>(*world);
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        settings->NormalMode();
    }
    void TearDown() override {
        animation.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    // Both teams, created as one scene (every Awake after every object exists), then linked.
    void BuildTeams(std::vector<int> prices = {100, 200, 400, 800}) {
        world->BeginSceneBuild();
        player = MakeTeam("Player", -60, false, prices);
        ai = MakeTeam("AI", 60, true, prices);
        world->EndSceneBuild();
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }

    // The look of the column in age `age` (from 1): block i at local (0.1 x age, 3 i + age) with sprite
    // "test/block<age>".
    AgeTurretManager* AgeLook(int age) {
        GameObject* root = world->CreateTemplate("TowerLook" + std::to_string(age));
        auto* look = root->AddComponent<AgeTurretManager>();
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* b = world->CreateTemplateChild("Block" + std::to_string(i + 1), &root->transform());
            b->transform().SetLocalPosition(BlockPosition(age, i));
            b->AddComponent<SpriteRenderer>()->sprite = "test/block" + std::to_string(age);
            look->towers.push_back(b->AddComponent<TowerBlock>());
        }
        return look;
    }
    static Vec3 BlockPosition(int age, int index) { return {0.1f * age, 3.0f * index + age, 0}; }
    static constexpr float kTurretLocationHeight = 1.25f; // above the block's centre

    Team* MakeTeam(const std::string& name, float x, bool isAI, const std::vector<int>& prices) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        research->income = Ladder({{0, 1.0f}, {100, 1.2f}});
        research->turretRange = Ladder({{0, 1.0f}, {100, 1.5f}});
        research->turretDamage = Ladder({{0, 1.0f}, {100, 1.25f}});
        for (int age = 0; age < kAges; ++age)
            research->unitAgeUnlockUpgrades.push_back(Ladder({{0, 1.0f}, {50, 1.0f}}, UnitType::Special));
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int age = 0; age < kAges; ++age)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, 100, "", "", ""});
        auto* base = world->CreateObject("Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        base->ourExtraFrontSpace = 3;

        GameObject* column = world->CreateObject("Towers", &root->transform());
        if (isAI) column->transform().SetLocalEulerAngles({0, 180, 0});
        auto* towers = column->AddComponent<TurretManager>();
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* b = world->CreateObject("Block" + std::to_string(i + 1), &column->transform());
            b->AddComponent<SpriteRenderer>()->sprite = "test/unstyled";
            GameObject* mark = world->CreateObject("TurretLocation", &b->transform());
            mark->transform().SetLocalPosition({0, kTurretLocationHeight, 0});
            auto* block = b->AddComponent<TowerBlock>();
            block->towerPosition = i + 1;
            block->turretLocation = mark;
            towers->towers.push_back(block);
        }
        for (int age = 1; age <= kAges; ++age)
            towers->ageTurrets.push_back(AgeLook(age));
        for (int price : prices)
            towers->towerExpansions.push_back(TowerExpansion{"", "Block", "", price});

        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        team->turretManager = towers;
        return team;
    }

    TurretManager& Towers(Team* team) { return *team->turretManager; }
    TowerBlock& Block(Team* team, int slot) { return *Towers(team).BlockAtSlot(slot); }

    // A turret template of class T with a muzzle 1 unit right and 0.5 up of its origin and a "Barrel" child.
    template <class T = TurretUnit> T* TurretTemplate(const std::string& name, int cost = 100) {
        GameObject* root = world->CreateTemplate(name);
        auto* turret = root->AddComponent<T>();
        turret->unitName = name;
        turret->ourUnitType = UnitType::Turret;
        turret->cost = cost;
        turret->scaleSize = 1; // keeps the muzzle offsets readable
        GameObject* barrel = world->CreateTemplateChild("Barrel", &root->transform());
        GameObject* muzzle = world->CreateTemplateChild("Muzzle", &barrel->transform());
        muzzle->transform().SetLocalPosition({1, 0.5f, 0});
        turret->rotatingObject = barrel;
        turret->initialSpawnPoint = muzzle;
        return turret;
    }

    // A unit of `team` standing still at x (it takes its health at its first frame).
    Unit* StandingUnit(Team* team, float x, int health = 100, UnitType type = UnitType::Infantry) {
        GameObject* t = world->CreateTemplate("Standing" + std::to_string(counter_++));
        auto* u = t->AddComponent<Unit>();
        u->unitName = t->name;
        u->ourUnitType = type;
        u->startingHealth = health;
        u->walkSpeed = 0;
        return team->SpawnUnitInstantly(*t, Vec3{x - team->transform().position().x, 0, 0});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }

    std::unique_ptr<World> world;
    std::unique_ptr<AnimationSystem> animation;
    GameSettings* settings = nullptr;
    Team* player = nullptr;
    Team* ai = nullptr;

private:
    int counter_ = 0;
};

} // namespace tf::game::testing
