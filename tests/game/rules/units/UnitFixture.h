#pragma once
// A small battlefield built in code for the unit tests: two teams (player left at x = -60, AI right at x =
// 60) with research, armies and bases, and units of any kind placed on it directly (as a team spawns them).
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
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"
#include "game/rules/units/UnitTypes.h"

namespace tf::game::unittests {

using UnitType = GlobalVariables::UnitType;

// A research line: level 0 free with bonus 1, then the given bonuses.
inline Upgrade Line(std::vector<float> bonuses) {
    Upgrade u;
    u.name = "line";
    u.levels.push_back(Upgrade::Level{"", "", 0, 1.0f});
    for (float b : bonuses)
        u.levels.push_back(Upgrade::Level{"", "", 10, b});
    return u;
}

class UnitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState(::testing::TempDir() + "tf_game_units_unit_tests.db");
        RegisterUnitTypes();
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        animation = std::make_unique<AnimationSystem>(*world);
        Time::SetTimeScale(1);
        GameSettings::Instance()->NormalMode();
        world->BeginSceneBuild();
        player = MakeTeam("Player", -60);
        ai = MakeTeam("AI", 60);
        world->EndSceneBuild();
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }
    void TearDown() override {
        animation.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    Team* MakeTeam(const std::string& name, float x) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        research->income = Line({});
        research->supportRange = Line({1.5f});
        research->supportDamage = Line({1.5f});
        research->infantryArmor = Line({1.5f});
        research->infantryDamge = Line({1.5f});
        research->antiarmorArmor = Line({1.5f});
        research->antiarmorDamage = Line({1.5f});
        research->armoredArmor = Line({1.25f});
        research->armoredDamage = Line({1.5f});
        research->turretRange = Line({1.5f});
        research->turretDamage = Line({1.5f});
        research->unitAgeUnlockUpgrades.push_back(Line({}));
        auto* army = world->CreateObject(name + "Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 100;
        auto* ages = world->CreateObject(name + "Ages", &root->transform())->AddComponent<AgeManager>();
        ages->evolutions.push_back(AgeManager::Evolution{nullptr, 100, "", "", ""});
        auto* base = world->CreateObject(name + "Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        base->maxHpPerAge = {100000};
        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        return team;
    }

    // A unit of kind T on the field at x, as its team spawns it (set up, on its side's layer, facing the
    // enemy) but not in the army; Start runs at the next step.
    template <class T> T* Place(Team* team, float x, UnitType type = UnitType::Infantry, int health = 100) {
        GameObject* o = world->CreateObject("unit");
        o->transform().SetPosition({x, 0, 0});
        auto* u = o->AddComponent<T>();
        u->ourUnitType = type;
        u->startingHealth = health;
        u->unitName = "unit";
        u->walkAnimationSpeed = 1; // the Animator's playback speed once the unit starts
        u->Setup(team, team->upgradeManager.Get());
        o->SetLayer(team->isAI ? Team::kAIUnitLayer : Team::kPlayerUnitLayer);
        if (!team->isAI) o->transform().SetEulerAngles({0, 180, 0});
        return u;
    }
    // As Place, and the unit joins its army (the team then steps it every frame).
    template <class T> T* Enlist(Team* team, float x, UnitType type = UnitType::Infantry, int health = 100) {
        T* u = Place<T>(team, x, type, health);
        team->army->SpawnedUnitInstantly(u);
        return u;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    static float X(const Component* c) { return c->transform().position().x; }

    std::unique_ptr<World> world;
    std::unique_ptr<AnimationSystem> animation;
    Team* player = nullptr;
    Team* ai = nullptr;
};

} // namespace tf::game::unittests
