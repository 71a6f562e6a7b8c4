// The animation hooks and effect components that units and effects carry.
#include <nlohmann/json.hpp>

#include "UnitFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "game/rules/units/AnimationActions.h"
#include "game/rules/units/DogBehavior.h"
#include "game/rules/units/ExplosionAutoDestroy.h"
#include "game/rules/units/PyramidLaserLogic.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game::unittests {
namespace {

// Checks the pieces that link animation to unit behaviour: the weighted picks behind random
// animations, the state hooks that start and end attacks, and components that run effects over
// time. The pick tests are plain tables of draws and expected indexes. The hook tests give a probe
// unit a controller built in code, then step the world and count what the clip events and hooks
// call on the unit. The controller has to be attached before the unit's first step, and the
// timings assume 60 frames a second.
TEST(WeightedPick, FirstIndexWhoseRunningSumReachesTheDraw) {
    struct Case {
        std::vector<int> weights;
        int r, expected;
    };
    // The draw is compared with the running sum, and reaching it is enough. For {30, 30, 40} the
    // sums are 30, 60 and 100: draw 30 stops at index 0, draw 31 passes 30 and stops at 60, index
    // 1. A caller must expect the list's length as a result when the weights add up to less than
    // the draw.
    const std::vector<Case> cases = {
        {{30, 30, 40}, 0, 0},
        {{30, 30, 40}, 30, 0},
        {{30, 30, 40}, 31, 1},
        {{30, 30, 40}, 60, 1},
        {{30, 30, 40}, 61, 2},
        {{30, 30, 40}, 99, 2},
        {{50, 50}, 50, 0},
        {{50, 50}, 51, 1},
        {{10, 10}, 40, 2}, // the list runs out: its length
        {{}, 0, 0},
        {{}, 99, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitSetup::WeightedPick(c.weights, c.r), c.expected) << "r " << c.r;
}

// The upper bounds 40, 70, 80 and 90 are inclusive, so over draws 0 to 99 the first action gets 41
// of them, the next three 30, 10 and 10, and the last one 9.
TEST(DogBehaviorPick, ChancesAddUpInOrder) {
    DogBehavior dog;
    for (auto [r, action] : std::vector<std::pair<int, int>>{
             {0, 0}, {40, 0}, {41, 1}, {70, 1}, {71, 2}, {80, 2}, {81, 3}, {90, 3}, {91, 4}, {99, 4}})
        EXPECT_EQ(dog.ActionFor(r), action) << r;
}

// Adds a minimal two-state controller to the battlefield, so that a test supplies nothing but the
// hooks of the attack state.
class UnitHooks : public UnitFixture {
protected:
    // A controller with an idle state and an attack state carrying `attackHooks`; the attack clip calls
    // "Attack" at 0.25 s and lasts 0.5 s.
    Animator* Animated(Unit* u, const nlohmann::json& attackHooks) {
        using nlohmann::json;
        AnimationLibrary& lib = AnimationLibrary::Instance();
        // Both clips go into the shared library under the keys that the controller's states name.
        // Repeated calls use the same keys, so tests must not expect different clips under them.
        lib.AddClip("test/idle",
                    AnimationClip::FromJson(json{{"length", 1.0}, {"loop", true}}, "idle", "test/idle"));
        lib.AddClip("test/strike",
                    AnimationClip::FromJson(
                        json{{"length", 0.5},
                             {"loop", false},
                             {"events", json::array({json{{"time", 0.25}, {"function", "Attack"}}})}},
                        "strike", "test/strike"));
        // The attack trigger leads from idle to strike, and strike returns by itself at exit time
        // 1.0, the end of its 0.5 s clip. The speed default of 3 makes a hook that zeroes it
        // visible. The idle state carries the UnitSetup hook, so the death choice is made on
        // entering idle, long before the unit dies.
        json doc = {
            {"parameters", json::array({json{{"name", "speed"}, {"type", "float"}, {"default", 3}},
                                        json{{"name", "attack"}, {"type", "trigger"}},
                                        json{{"name", "death"}, {"type", "trigger"}},
                                        json{{"name", "deathType"}, {"type", "int"}},
                                        json{{"name", "deathSpeed"}, {"type", "float"}, {"default", 1}}})},
            {"layers",
             json::array({json{
                 {"name", "Base"},
                 {"defaultState", "idle"},
                 {"states",
                  json::array({json{{"name", "idle"},
                                    {"clip", "test/idle"},
                                    {"hooks", json::array({json{{"type", "UnitSetup"},
                                                                {"deathAnimationsProbability", {10, 10}},
                                                                {"deathSpeed", true}}})}},
                               json{{"name", "strike"}, {"clip", "test/strike"}, {"hooks", attackHooks}}})},
                 {"transitions",
                  json::array({json{{"from", "idle"},
                                    {"to", "strike"},
                                    {"conditions", json::array({json{{"parameter", "attack"}}})}},
                               json{{"from", "strike"},
                                    {"to", "idle"},
                                    {"hasExitTime", true},
                                    {"exitTime", 1.0}}})}}})}};
        auto* animator = u->gameObject().AddComponent<Animator>();
        animator->SetControllerData(lib.ParseController(doc, "test/unit", ""));
        return animator;
    }
};

// Counts its blows and attack starts.
class ProbeMelee : public Unit {
    // Stands in for a real fighter: its blow deals no damage, so targets stay alive and the
    // counters show just what the animation called.
    TF_COMPONENT(ProbeMelee, Unit)
public:
    int blows = 0, starts = 0;
    void Attack() override { ++blows; }
    void AttackAnimationStarted() override { ++starts; }
    void HandleAttack(BaseUnit* target, float d) override {
        // A distance of 4 starts an attack, 1 or 5.01 does not. The state check keeps the trigger
        // from being set again on the following frames; nothing in this class clears the state, so
        // the next attack depends on the hook of the strike state doing so.
        if (d > 1 && d <= 5 && attackingState != AttackingState::Attacking) {
            attackingState = AttackingState::Attacking;
            AnimSetTrigger("attack");
            currentTarget = target;
        }
    }
};
TF_DEFINE_COMPONENT(ProbeMelee)

TEST_F(UnitHooks, BlowLandsAtTheClipEventAndTheAttackEndsWhenTheStateIsLeft) {
    auto* u = Enlist<ProbeMelee>(player, 0);
    Animator* animator = Animated(u, nlohmann::json::array({{{"type", "UnitAttackBehaviour"}}}));
    Enlist<Unit>(ai, 4); // within reach: 4 - 0 > 1
    Step();              // Start; HandleAttack sets the trigger; the animator enters the attack state
    EXPECT_EQ(u->attackingState, Unit::AttackingState::Attacking);
    EXPECT_EQ(u->starts, 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0); // the walk animation stops during the blow
    EXPECT_EQ(u->blows, 0);
    // 15 frames, which bring the strike clip to its event at 0.25 s.
    StepSeconds(0.25);
    EXPECT_EQ(u->blows, 1); // at the event
    StepSeconds(0.25);
    // Two extra frames leave room for the exit to idle and the new trigger back into strike.
    Step(2);
    // The state is left: the attack is over, and the next one starts at once.
    EXPECT_EQ(u->starts, 2);
    // Long enough for the second strike to pass its event, too short for a third one to reach it.
    StepSeconds(0.5);
    EXPECT_EQ(u->blows, 2);
}

TEST_F(UnitHooks, MovingAttackKeepsTheWalkAnimation) {
    auto* u = Enlist<ProbeMelee>(player, 0);
    nlohmann::json hook = {{"type", "UnitAttackBehaviour"}, {"movingAttack", true}};
    Animator* animator = Animated(u, nlohmann::json::array({hook}));
    // With no enemy unit on the field yet, the enemy base at x = 60 is the front line, far beyond
    // the probe's reach of 5, so no attack starts in this step.
    Step(); // Start: idle, "speed" 0
    // Set by hand after Start, as the hook's effect could not be told from a speed that is already
    // 0.
    animator->SetFloat("speed", 3);
    Enlist<Unit>(ai, 4);
    Step();
    EXPECT_EQ(u->starts, 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3);
}

TEST_F(UnitHooks, SlingerAttackEndsTheAttackOnlyWhenLeft) {
    auto* u = Enlist<ProbeMelee>(player, 0);
    Animated(u, nlohmann::json::array({{{"type", "SlingerAttackBehavior"}}}));
    Unit* enemy = Enlist<Unit>(ai, 4);
    Step();
    EXPECT_EQ(u->starts, 0); // it does not announce the start
    // 24 frames: past the event at 0.25 s but still inside the 0.5 s clip, so the blow has landed
    // and the attack is not over.
    StepSeconds(0.4);
    EXPECT_EQ(u->blows, 1);
    EXPECT_EQ(u->attackingState, Unit::AttackingState::Attacking);
    // With the enemy still in reach, the probe would attack again as soon as the state was left,
    // and the Idle check below would see the next attack.
    enemy->isDead = true; // swept: the enemy base, far away, becomes the front line
    StepSeconds(0.2);
    EXPECT_EQ(u->attackingState, Unit::AttackingState::Idle);
}

TEST_F(UnitHooks, UnitSetupPicksTheDeathAheadAndItsSpeed) {
    auto* u = Enlist<ProbeMelee>(player, 0);
    Animator* animator = Animated(u, nlohmann::json::array());
    Step();
    // Weights {10, 10}: draws 0..10 give 0, 11..20 give 1, the rest 2.
    EXPECT_GE(animator->GetInteger("deathType"), 0);
    EXPECT_LE(animator->GetInteger("deathType"), 2);
    const float speed = animator->GetFloat("deathSpeed");
    EXPECT_GE(speed, 0.89f);
    EXPECT_LE(speed, 1.11f);
}

TEST_F(UnitHooks, ExplosionGrowsMoreTheLowerItBursts) {
    GameObject* o = world->CreateObject("boom");
    o->transform().SetPosition({0, 2, 0});
    auto* e = o->AddComponent<ExplosionAutoDestroy>();
    e->dynamicSize = true;
    e->dynamicDivisor = 4;
    // No random spread, so the scale can be compared with an exact number.
    e->sizeVariation = 0;
    e->delay = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 3); // 1 + (10 - 2) / 4
    EXPECT_FLOAT_EQ(o->transform().localScale().z, 3);
    StepSeconds(0.6);
    // Looked up through the world because the raw pointer is no longer valid once the object has
    // been removed.
    EXPECT_EQ(world->FindObjectOfType<ExplosionAutoDestroy>(), nullptr); // removed after the delay
}

class ActionProbe : public Component {
    TF_COMPONENT(ActionProbe, Component)
public:
    int calls = 0;
    // Registers the method under a string, which is how the listeners below name the call they
    // want.
    static void DeclareOperations(OpTable<ActionProbe>& t) { t.Add("Hit", &ActionProbe::Hit); }
    void Hit() { ++calls; }
};
TF_DEFINE_COMPONENT(ActionProbe)

TEST_F(UnitHooks, AnimationActionsRunEveryEntryOfTheName) {
    GameObject* o = world->CreateObject("actions");
    auto* probe = o->AddComponent<ActionProbe>();
    auto* actions = o->AddComponent<AnimationActions>();
    actions->events.resize(4);
    actions->events[0].name = "boom";
    actions->events[1].name = "boom";
    actions->events[2].name = "other";
    actions->events[3].name = ""; // never runs
    // All four entries call the same counter, so an entry that ran by mistake would push the count
    // past 2. The first call goes through the object by operation name, the second straight to the
    // component; an empty name runs nothing although an entry has that very name.
    for (auto& e : actions->events)
        e.actionEvent.push_back(AnimationActionListener{Ref<GameObject>(o), "Hit"});
    o->SendOperation("InvokeAnimationAction", std::string("boom"));
    EXPECT_EQ(probe->calls, 2);
    actions->InvokeAnimationAction("");
    EXPECT_EQ(probe->calls, 2);
}

TEST_F(UnitHooks, PyramidLaserChargesFiresAndDischargesWithOneSound) {
    GameObject* o = world->CreateObject("laser");
    o->transform().SetLocalPosition({0, 7, 0});
    // The beam starts with no height; its width of 2 is what has to be back after the discharge.
    o->transform().SetLocalScale({2, 0, 1});
    auto* laser = o->AddComponent<PyramidLaserLogic>();
    laser->delay = 0.5f;
    laser->sizeSpeed = 6;
    laser->maxY = 3;
    laser->lifeTime = 1;
    Step();
    // The lower bound is taken from the object's own height when it starts, not set by the test.
    EXPECT_FLOAT_EQ(laser->minY, 7);
    laser->StartUpLasers();
    laser->StartUpLasers(); // again before it discharges: the sound stays played once
    EXPECT_TRUE(laser->playedSound);
    EXPECT_EQ(laser->status, PyramidLaserLogic::Status::Charging);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 0); // still waiting for the delay
    // 1.05 s after the start by now: the 0.5 s delay, then growth to maxY, which at 6 a second
    // takes 3 / 6 = 0.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(laser->status, PyramidLaserLogic::Status::Firing);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 3);
    // Outlasts the lifeTime of 1 s. The sound flag is cleared by the time the beam discharges, so
    // the next charge can play it again.
    StepSeconds(1.1);
    EXPECT_EQ(laser->status, PyramidLaserLogic::Status::Uncharging);
    EXPECT_FALSE(laser->playedSound);
    StepSeconds(1.6);
    EXPECT_EQ(laser->status, PyramidLaserLogic::Status::Idle);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 0);
}

} // namespace
} // namespace tf::game::unittests
