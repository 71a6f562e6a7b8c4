// The unit templates: every kind at least once, each with its rig, its battle state machine carrying the
// events the kind answers and the hooks its states need, colliders for the physics layers; the Clubman's
// club slot and the slinger's attack hook. Then two real templates fighting through their clip events. The
// generals' heroes' battle state machines: the contract of their kind plus the speech loop. The shipped
// templates carry their health bars and play their sounds, so this runs with the presentation.
#include <map>
#include <set>

#include "../presentation/PresentationTestState.h"
#include "../rules/units/UnitFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/ObjectLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/RigRenderer.h"
#include "game/presentation/hud/HealthBar.h"
#include "game/rules/spells/GodsWraithAOE.h"
#include "game/rules/units/ProjectileTypes.h"
#include "game/rules/units/RangedMeleeUnit.h"

namespace tf::game::unittests {
namespace {

class UnitData : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        RegisterEngineTypes();
        RegisterProjectileTypes();
        TypeRegistry::Instance().Register<GodsWraithAOE>();
        TypeRegistry::Instance().Register<HealthBar>(); // the bar every unit template creates above itself
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
        ObjectLoader loader(*world);
        loader.LoadFolder(std::string(TF_DATA_DIR) + "/templates/effects");
        loader.LoadFolder(std::string(TF_DATA_DIR) + "/templates/projectiles");
        loader.LoadFolder(std::string(TF_DATA_DIR) + "/templates/units");
        loader.Finish();
        // Sounds play through a sound player, as in the match scene.
        GameObject* sound = world->CreateTemplate("SoundPlayer");
        sound->AddComponent<AudioSource>();
        SoundEffectsManager::Instance()->SetSoundTemplates(sound, sound);
    }
    std::vector<Unit*> Units() {
        std::vector<Unit*> out;
        for (const auto& [name, t] : world->Templates())
            if (Unit* u = t->GetComponent<Unit>()) out.push_back(u);
        return out;
    }
};

// The clip events each kind answers (besides the footsteps every walk has).
const std::map<std::string, std::set<std::string>> kBlowEvents = {
    {"MeleeUnit", {"Attack"}},    {"SpecialUnit", {"Attack"}}, {"RangedUnit", {"Attack"}},
    {"ThrowingUnit", {"Attack"}}, {"GunUnit", {"Attack"}},     {"RangedMeleeUnit", {"DealDamage"}},
    {"TankUnit", {"DealDamage"}},
};

TEST_F(UnitData, EveryKindIsThereWithARigAStateMachineAndAColliderBody) {
    std::set<std::string> kinds;
    std::vector<Unit*> units = Units();
    EXPECT_EQ(units.size(), 35u);
    for (Unit* u : units) {
        const std::string kind = u->Type().Name();
        SCOPED_TRACE(u->gameObject().name + " (" + kind + ")");
        kinds.insert(kind);
        GameObject& o = u->gameObject();
        auto* collider = o.GetComponent<BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger);
        EXPECT_NE(o.GetComponent<Rigidbody2D>(), nullptr);
        auto* rig = o.GetComponent<SkeletonRenderer>();
        ASSERT_NE(rig, nullptr);
        EXPECT_NE(AnimationLibrary::Instance().GetSkeleton(rig->skeleton), nullptr);
        EXPECT_NE(o.GetComponent<RigRenderer>(), nullptr);
        auto* animator = o.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        const AnimatorController* ctrl = animator->Controller();
        if (!ctrl) ctrl = AnimationLibrary::Instance().GetController(animator->controller).get();
        ASSERT_NE(ctrl, nullptr);
        // The blow events of the kind, in its attack states; every attack state ends the attack.
        std::set<std::string> events;
        bool everyAttackEnds = true;
        for (const AnimatorState& s : ctrl->Layers()[0].states) {
            for (const ClipEvent& e : s.clip->Events())
                events.insert(e.function);
            if (s.name.rfind("attack", 0) == 0) {
                bool ends = false;
                for (const auto& h : s.hooks)
                    ends = ends || h->TypeName() == "UnitAttackBehaviour" ||
                           h->TypeName() == "SlingerAttackBehavior";
                everyAttackEnds = everyAttackEnds && ends;
            }
        }
        EXPECT_TRUE(everyAttackEnds);
        for (const std::string& e : kBlowEvents.at(kind))
            EXPECT_TRUE(events.count(e)) << e;
        for (const char* p : {"speed", "idleSpeed", "attackSpeed", "death", "deathType"})
            EXPECT_GE(ctrl->FindParameter(p), 0) << p;
        EXPECT_GE(
            ctrl->FindParameter(kind == "RangedUnit" || kind == "ThrowingUnit" ? "rangedAttack" : "attack"),
            0);
        EXPECT_TRUE(u->healthPrefab);
        EXPECT_GT(u->startingHealth, 0);
        EXPECT_NE(u->DisplayAttackDamage(), "");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"MeleeUnit", "RangedUnit", "ThrowingUnit", "RangedMeleeUnit",
                                            "TankUnit", "GunUnit", "SpecialUnit"}));
}

TEST_F(UnitData, ClubmanCarriesItsClubSlotAndTheSlingerItsAttackHook) {
    ASSERT_NE(world->FindTemplate("Clubman"), nullptr);
    GameObject* clubman = world->Instantiate(*world->FindTemplate("Clubman"));
    auto* rig = clubman->GetComponent<SkeletonRenderer>();
    EXPECT_NE(rig->CurrentAttachment(Unit::kGhostClubSlot), nullptr);
    EXPECT_NE(rig->FindAttachment(std::string(Unit::kGhostClubSlot) + "/" +
                                  clubman->GetComponent<Unit>()->ghostClubAttachment),
              nullptr);
    GameObject* slinger = world->FindTemplate("Slinger");
    auto ctrl = AnimationLibrary::Instance().GetController(slinger->GetComponent<Animator>()->controller);
    bool found = false;
    for (const AnimatorState& s : ctrl->Layers()[0].states)
        for (const auto& h : s.hooks)
            found = found || (s.name.rfind("attack", 0) == 0 && h->TypeName() == "SlingerAttackBehavior");
    EXPECT_TRUE(found);
}

TEST_F(UnitData, TwoClubmenFightThroughTheirClipEvents) {
    GameObject* clubman = world->FindTemplate("Clubman");
    Unit* p = player->SpawnUnitInstantly(*clubman, Vec3{50, 0, 0});
    Unit* a = ai->SpawnUnitInstantly(*clubman, Vec3{-50, 0, 0});
    // They march, stop within reach of each other and trade blows until one falls.
    int frames = 0;
    while (!p->isDead && !a->isDead && frames < 60 * 60) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(p->isDead || a->isDead);
    EXPECT_LT(X(a) - X(p), 5.0f);
    EXPECT_GT(X(a) - X(p), 1.0f);
    EXPECT_LT(p->health, p->startingHealth);
    EXPECT_LT(a->health, a->startingHealth);
}

// A hero's battle state machine (data/anim/unitfsm/<name>): what its template's Animator plays. It carries
// the parameters, hooks and blow events of the unit kind its general class behaves like (MeleeGeneral and
// VoltGeneral: MeleeUnit's Attack; TankGeneral: TankUnit's DealDamage and StartRangedAttacking's ranged
// trigger) and the speech loop the general's figure plays through his speech ("SpeechMotion").
struct HeroMachine {
    const char* name;
    const char* kind; // the unit kind whose contract it follows
    bool stomp;       // the volt machine's LiftFoot / DroppingFoot
};
const std::vector<HeroMachine> kHeroMachines = {
    {"HeroBrom", "MeleeUnit", false},       {"HeroGerard", "MeleeUnit", false},
    {"HeroHannibal", "TankUnit", false},    {"HeroRamnificant", "MeleeUnit", false},
    {"HeroGongas", "MeleeUnit", false},     {"HeroLeon", "MeleeUnit", false},
    {"HeroRasputin", "MeleeUnit", false},   {"HeroStalisov", "TankUnit", false},
    {"HeroVoltornator", "MeleeUnit", true}, {"HeroHades", "MeleeUnit", false},
};

TEST_F(UnitData, EveryHeroMachineFollowsItsKindAndPlaysTheSpeech) {
    for (const HeroMachine& h : kHeroMachines) {
        SCOPED_TRACE(h.name);
        std::shared_ptr<const AnimatorController> ctrl;
        ASSERT_NO_THROW(ctrl = AnimationLibrary::Instance().GetController(std::string("unitfsm/") + h.name));
        for (const char* p : {"speed", "idleSpeed", "attackSpeed", "deathSpeed", "attack", "rangedAttack",
                              "death", "attackType", "deathType", "idleType", "SpeechMotion"})
            EXPECT_GE(ctrl->FindParameter(p), 0) << p;
        std::set<std::string> events;
        std::set<std::string> attackEvents;
        for (const AnimatorState& s : ctrl->Layers()[0].states) {
            for (const ClipEvent& e : s.clip->Events()) {
                events.insert(e.function);
                if (s.name.rfind("attack", 0) == 0) attackEvents.insert(e.function);
            }
            if (s.name.rfind("attack", 0) == 0) {
                bool ends = false;
                for (const auto& hook : s.hooks)
                    ends = ends || hook->TypeName() == "UnitAttackBehaviour";
                EXPECT_TRUE(ends) << s.name;
            }
        }
        for (const std::string& e : kBlowEvents.at(h.kind))
            EXPECT_TRUE(attackEvents.count(e)) << e;
        EXPECT_TRUE(attackEvents.count("PrepareAttack"));
        EXPECT_TRUE(events.count("FootstepHeavy"));
        EXPECT_TRUE(events.count("DeathThudStrong"));
        EXPECT_EQ(attackEvents.count("LiftFoot") + attackEvents.count("DroppingFoot"), h.stomp ? 2u : 0u);

        GameObject* o = world->CreateObject(h.name);
        auto* animator = o->AddComponent<Animator>();
        ASSERT_TRUE(animator->SetController(std::string("unitfsm/") + h.name));
        auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
        Step();
        animator->SetTrigger("SpeechMotion");
        Step();
        Step();
        EXPECT_EQ(state(), "speech");
        animator->SetTrigger(std::string(h.kind) == "TankUnit" ? "rangedAttack" : "attack");
        Step();
        Step();
        EXPECT_EQ(state(), "attack_0") << "the figure leaves the speech when it is told to fight";
        animator->SetTrigger("death");
        Step();
        Step();
        EXPECT_EQ(state().rfind("death_", 0), 0u);
        animator->SetTrigger("SpeechMotion");
        Step();
        Step();
        EXPECT_EQ(state().rfind("death_", 0), 0u) << "a dead figure never gets up to speak";
    }
}

} // namespace
} // namespace tf::game::unittests
