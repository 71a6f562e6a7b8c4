#pragma once
// A small battlefield built in code for projectiles, bases and pick-ups: a World with physics (every layer
// collides), two teams (player left, AI right) with their bases on layer 12, a ground strip on layer 13, and
// helpers that make targets, projectiles and pick-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Projectile.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

// A target that records what reaches it (blows and world damage) without any rule of its own.
class DamageProbe : public BaseUnit {
    TF_COMPONENT(DamageProbe, BaseUnit)
public:
    struct Blow {
        float damage;
        BaseUnit* sender;
    };
    std::vector<Blow> blows;
    std::vector<int> worldDamage;
    std::vector<BaseSpell*> spells;
    void TakeDamage(float damageDealt, BaseUnit* sender) override { blows.push_back({damageDealt, sender}); }
    void TakeWorldDamage(int damageDealt, BaseSpell* senderSpell) override {
        worldDamage.push_back(damageDealt);
        spells.push_back(senderSpell);
    }
};

class ProjectileFixture : public ::testing::Test {
protected:
    static constexpr float kPlayerBaseX = -60;
    static constexpr float kAIBaseX = 60;

    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_units_tests.db");
        world = std::make_unique<World>(7);
        world->MakeCurrent();
        physics = std::make_unique<PhysicsWorld>(*world);
        world->AddSystem(physics.get());
        Time::SetTimeScale(1);
        GameSettings::Instance()->NormalMode();
        BuildTeams();
        GameObject* ground = world->CreateObject("Ground");
        ground->SetLayer(Projectile::kGroundLayer);
        auto* box = ground->AddComponent<BoxCollider2D>();
        box->size = {400, 4};
        box->offset = {0, -2};
        Step(); // a first frame, so that the frame time is 1/60 s from here on
    }
    void TearDown() override {
        world->UnloadScene();
        physics.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    void BuildTeams() {
        world->BeginSceneBuild();
        player = MakeTeam("Player", kPlayerBaseX);
        ai = MakeTeam("AI", kAIBaseX);
        world->EndSceneBuild();
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
    }

    Team* MakeTeam(const std::string& name, float x) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        research->income = Upgrade{};
        research->income.levels = {Upgrade::Level{"", "", 0, 1.0f}, Upgrade::Level{"", "", 100, 1.5f}};
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int i = 0; i < 7; ++i)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, 100, "", "", ""});
        GameObject* baseObject = world->CreateObject(name + "Base", &root->transform());
        baseObject->SetLayer(Projectile::kBaseLayer);
        auto* box = baseObject->AddComponent<BoxCollider2D>();
        box->size = {6, 10};
        box->offset = {0, 5};
        auto* base = baseObject->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        base->maxHpPerAge = {1000, 1500, 2000, 2500, 3000, 3500, 4000};
        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        return team;
    }

    // A standing target on the side's unit layer (or any layer given) with a 1 x 2 box at its feet.
    DamageProbe* MakeTarget(const std::string& name, float x, int layer) {
        GameObject* o = world->CreateObject(name);
        o->transform().SetPosition({x, 0, 0});
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {1, 2};
        box->offset = {0, 1};
        return o->AddComponent<DamageProbe>();
    }

    // A projectile of kind T as a shooter would make it: sprite, gravity-free body, collider, the kind, the
    // side's rotation and layer. Not set up yet.
    template <class T> T* MakeProjectile(bool isAI, Vec3 at, float radius = 0.2f) {
        GameObject* o = world->CreateObject(T::StaticType().Name());
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles({0, isAI ? 180.0f : 0.0f, 0});
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->sortingLayer = "Effects";
        auto* body = o->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        o->AddComponent<CircleCollider2D>()->radius = radius;
        T* p = o->AddComponent<T>();
        o->SetLayer(Projectile::kPlayerProjectileLayer + (isAI ? 1 : 0));
        return p;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsWorld> physics;
    Team* player = nullptr;
    Team* ai = nullptr;
};

} // namespace tf::game::testing
