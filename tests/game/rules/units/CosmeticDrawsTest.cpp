// What is only seen draws from the cosmetic generator, never the match's: the sizes, flips and turns of
// landed arrows, explosions and effects, idle and death animation picks and speeds, and a unit's idle speed.
// Each case runs its draws and checks the match's generator is where it was.
#include <functional>
#include <string>
#include <vector>

#include "UnitFixture.h"
#include "engine/anim/Animator.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/units/AnimationRandomizerAndAutoDestroy.h"
#include "game/rules/units/ExplosionAutoDestroy.h"
#include "game/rules/units/GunUnit.h"
#include "game/rules/units/LandedArrow.h"
#include "game/rules/units/RandomStartRotation.h"
#include "game/rules/units/RangedMeleeUnit.h"
#include "game/rules/units/RangedUnit.h"
#include "game/rules/units/UnitDeathBehavior.h"
#include "game/rules/units/UnitIdleBehavior.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game::unittests {
namespace {

class CosmeticDraws : public UnitFixture {};

TEST_F(CosmeticDraws, LooksNeverMoveTheMatchsGenerator) {
    const StateInfo state{};
    const std::vector<std::pair<std::string, std::function<void(GameObject&)>>> cases = {
        {"landed arrow", [](GameObject& o) { o.AddComponent<LandedArrow>()->sizeVariation = 0.5f; }},
        {"explosion",
         [](GameObject& o) {
             auto* e = o.AddComponent<ExplosionAutoDestroy>();
             e->sizeVariation = 0.5f;
             e->flippable = true;
         }},
        {"effect",
         [](GameObject& o) {
             auto* e = o.AddComponent<AnimationRandomizerAndAutoDestroy>();
             e->sizeVariation = 0.5f;
             e->randomizeRotation = true;
         }},
        {"start rotation", [](GameObject& o) { o.AddComponent<RandomStartRotation>(); }},
        {"idle and death picks",
         [&state](GameObject& o) {
             auto* animator = o.AddComponent<Animator>();
             UnitSetup setup;
             setup.deathAnimationsProbability = {50, 50};
             setup.deathSpeed = true;
             setup.OnStateEnter(*animator, state);
             UnitIdleBehavior idle;
             idle.idleAnimationsProbability = {70, 15, 15};
             idle.OnStateEnter(*animator, state);
             UnitDeathBehavior death;
             death.deathAnimationsProbability = {50, 50};
             death.OnStateEnter(*animator, state);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        GameObject* o = world->CreateObject(name);
        const Random matchBefore = world->random();
        const Random looksBefore = CosmeticRandom::Current();
        make(*o);
        Step(); // Start
        Random expected = matchBefore;
        EXPECT_EQ(world->random().NextU32(), expected.NextU32());
        Random untouched = looksBefore;
        EXPECT_NE(CosmeticRandom::Current().NextU32(), untouched.NextU32()); // the look did draw
    }
}

// Every kind's idle speed (set whenever it goes idle) is a look too.
TEST_F(CosmeticDraws, IdleSpeedsOfEveryKindAreLooks) {
    std::vector<Unit*> units = {Place<Unit>(player, 0), Place<RangedUnit>(player, 2),
                                Place<GunUnit>(player, 4), Place<RangedMeleeUnit>(player, 6)};
    Step(); // Start: each goes idle once
    for (Unit* u : units) {
        SCOPED_TRACE(u->Type().Name());
        const Random matchBefore = world->random();
        u->StartIdling(false);
        Random expected = matchBefore;
        EXPECT_EQ(world->random().NextU32(), expected.NextU32());
    }
}

} // namespace
} // namespace tf::game::unittests
