// Death: the animation trigger, the sweep that pays the rewards, lays the body on the dead layer and removes
// it after its death animation.
#include "UnitFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "game/rules/units/MeleeUnit.h"

namespace tf::game::unittests {
namespace {

// Kills units in a small battlefield and checks what follows in the game rules and in the
// animator. The first test tracks one kill in sequence: the blow marks the victim dead at once,
// the next step sweeps it from its army and pays both teams, and the body outlives the sweep until
// its death time has run out. The second builds a tiny animator controller in code and follows the
// death trigger into it. Both need a step before the kill so that the units have started.
class UnitDeath : public UnitFixture {};

TEST_F(UnitDeath, KilledUnitIsSweptPaidForAndRemovedAfterItsDeathTime) {
    auto* victim = Enlist<MeleeUnit>(ai, 20, UnitType::Infantry, 30);
    victim->cost = 100;
    victim->deathAnimationTime = 1;
    auto* killer = Enlist<MeleeUnit>(player, 14.5f, UnitType::Armor);
    killer->baseDamage = 40;
    Step();
    // Read after the first step, so the sums checked below hold just the rewards of this kill.
    const int gold = player->currentGold, xpKiller = player->currentXP, xpVictim = ai->currentXP;
    killer->currentTarget = victim;
    killer->Attack(); // 40 x 1.5 against Infantry
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(victim->walkAnimationSpeed, victim->baseWalkAnimationSpeed);
    Step();
    EXPECT_TRUE(ai->army->units.empty());
    EXPECT_EQ(player->currentGold, gold + 100);
    EXPECT_EQ(player->currentXP, xpKiller + 100);
    EXPECT_EQ(ai->currentXP, xpVictim + 50);
    EXPECT_EQ(victim->gameObject().layer(), Team::kDeadUnitLayer);
    Ref<MeleeUnit> body = victim;
    // 54 frames at 60 a second, short of the 1 s death time; the 12 frames after them carry it
    // past the end. The Ref turns false once the body is removed, where the raw pointer would
    // dangle.
    StepSeconds(0.9);
    EXPECT_TRUE(body);
    StepSeconds(0.2);
    EXPECT_FALSE(body);
}

TEST_F(UnitDeath, DeathTriggersTheDeathAnimationAndStopsTheWalk) {
    using nlohmann::json;
    AnimationLibrary& lib = AnimationLibrary::Instance();
    lib.AddClip("test/loop",
                AnimationClip::FromJson(json{{"length", 1.0}, {"loop", true}}, "loop", "test/loop"));
    // Both states play the same clip, so the state's name is what tells them apart. The transition
    // starts from Any State and waits for the trigger alone.
    json doc = {{"parameters", json::array({json{{"name", "speed"}, {"type", "float"}, {"default", 2}},
                                            json{{"name", "death"}, {"type", "trigger"}}})},
                {"layers",
                 json::array({json{
                     {"name", "Base"},
                     {"defaultState", "alive"},
                     {"states", json::array({json{{"name", "alive"}, {"clip", "test/loop"}},
                                             json{{"name", "dead"}, {"clip", "test/loop"}}})},
                     {"transitions",
                      json::array({json{{"from", "Any State"},
                                        {"to", "dead"},
                                        {"conditions", json::array({json{{"parameter", "death"}}})}}})}}})}};
    auto* u = Enlist<Unit>(player, 0, UnitType::Infantry, 10);
    auto* animator = u->gameObject().AddComponent<Animator>();
    animator->SetControllerData(lib.ParseController(doc, "test/death", ""));
    Step();
    u->TakeDamage(50, Place<Unit>(ai, 5, UnitType::Support));
    // The walk speed drops within TakeDamage itself, while the state changes when the animator
    // next steps.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "dead");
}

} // namespace
} // namespace tf::game::unittests
