// Each kind's attack rule: when an attack starts, what a blow does and how much it deals.
#include <functional>
#include <set>
#include <utility>

#include "UnitFixture.h"
#include "game/rules/units/GunUnit.h"
#include "game/rules/units/MeleeUnit.h"
#include "game/rules/units/Projectile.h"
#include "game/rules/units/RangedMeleeUnit.h"
#include "game/rules/units/RangedUnit.h"
#include "game/rules/units/SpecialUnit.h"
#include "game/rules/units/TankUnit.h"
#include "game/rules/units/ThrowingUnit.h"

namespace tf::game::unittests {
namespace {

// Checks how the different unit kinds decide to attack and what their blows or shots deal. Most
// tests place units without enlisting them, so no army steps them, and call HandleAttack, Attack
// or HandleWalking by hand with chosen distances and targets. Damage is read as the drop in a
// target's health, or from the projectile itself for the shooters. A step before the blow matters
// where a kind adjusts its own fields at Start.
class UnitKinds : public UnitFixture {
protected:
    // A target that only records what it is dealt (after counter bonus and armour: a plain Support unit,
    // hit by Infantry or Special senders... keep senders Special-free where exact numbers matter).
    Unit* Dummy(float x = 20, UnitType type = UnitType::Special) { return Place<Unit>(ai, x, type, 100000); }

    // A projectile template the ranged kinds fire.
    GameObject* ShotTemplate() {
        // A template is not part of the field: the search for projectiles in the shot test finds
        // the two fired ones and not this one.
        GameObject* t = world->CreateTemplate("Shot");
        t->AddComponent<Projectile>();
        return t;
    }
    GameObject* Muzzle(Unit* u) {
        GameObject* m = world->CreateObject("Muzzle", &u->transform());
        // Player units are turned by 180 degrees around y, so local x = -2 lies 2 in front of the
        // unit, on the enemy's side.
        m->transform().SetLocalPosition({-2, 3, 0});
        return m;
    }
};

TEST_F(UnitKinds, AttacksStartAboveOneAndUpToTheirReach) {
    // The makers return a fresh unit each time, because a unit that is already attacking would
    // refuse the next distance. Research stays at level 0 with bonus 1, so the reaches are exactly
    // the numbers given here.
    auto melee = [this]() {
        auto* u = Place<MeleeUnit>(player, 0);
        u->meleeAttackDistance = 5;
        return static_cast<Unit*>(u);
    };
    auto ranged = [this]() {
        auto* u = Place<RangedUnit>(player, 0, UnitType::Support);
        u->rangedAttackDistance = 12;
        return static_cast<Unit*>(u);
    };
    auto gun = [this]() {
        auto* u = Place<GunUnit>(player, 0, UnitType::Support);
        u->attackDistance = 10;
        return static_cast<Unit*>(u);
    };
    auto rangedMelee = [this]() {
        auto* u = Place<RangedMeleeUnit>(player, 0, UnitType::Armor);
        u->rangedAttackDistance = 14;
        return static_cast<Unit*>(u);
    };
    auto special = [this]() {
        auto* u = Place<SpecialUnit>(player, 0, UnitType::Special);
        u->meleeAttackDistance = 6;
        return static_cast<Unit*>(u);
    };
    struct Case {
        const char* kind;
        std::function<Unit*()> make;
        float reach;
    };
    for (const Case& c :
         {Case{"MeleeUnit", melee, 5}, Case{"RangedUnit", ranged, 12}, Case{"GunUnit", gun, 10},
          Case{"RangedMeleeUnit", rangedMelee, 14}, Case{"SpecialUnit", special, 6}}) {
        SCOPED_TRACE(c.kind);
        Unit* target = Dummy();
        // The lower bound is exclusive and the reach inclusive: for a reach of 5, the distances 1
        // and 5.01 fail while 1.01 and 5 start an attack. A refused attack must also leave the
        // target unset.
        for (float d : {1.0f, 0.5f, c.reach + 0.01f}) {
            Unit* u = c.make();
            u->HandleAttack(target, d);
            EXPECT_NE(u->attackingState, Unit::AttackingState::Attacking) << "distance " << d;
            EXPECT_FALSE(u->currentTarget);
        }
        for (float d : {1.01f, c.reach}) {
            Unit* u = c.make();
            u->HandleAttack(target, d);
            EXPECT_EQ(u->attackingState, Unit::AttackingState::Attacking) << "distance " << d;
            EXPECT_EQ(u->currentTarget.Get(), target);
        }
        // No second attack while one runs.
        Unit* u = c.make();
        // The second call is well within reach, so just the running attack can be what keeps the
        // first target.
        u->HandleAttack(target, c.reach);
        Unit* other = Dummy(25);
        u->HandleAttack(other, c.reach);
        EXPECT_EQ(u->currentTarget.Get(), target);
    }
}

TEST_F(UnitKinds, RangedMeleeStrikesWithinMeleeReachPlusVariableAndShootsBeyond) {
    Unit* target = Dummy();
    // The switch lies at 5 + 1.5 = 6.5, which itself still counts as melee.
    for (auto [d, expected] : {std::pair{6.5f, RangedMeleeUnit::AttackType::Melee},
                               std::pair{6.6f, RangedMeleeUnit::AttackType::Ranged}}) {
        auto* u = Place<RangedMeleeUnit>(player, 0, UnitType::Armor);
        u->meleeAttackDistance = 5;
        u->variableDistance = 1.5f;
        u->rangedAttackDistance = 10;
        u->HandleAttack(target, d);
        EXPECT_EQ(u->attackType, expected) << d;
    }
    // The ranged reach is the outer limit of both, and it never grows with research.
    player->upgradeManager->supportRange.LevelUp();
    // At 4.5 the target is inside the melee reach of 5, and would be inside a researched range of
    // 4 x 1.5 = 6. That no attack starts shows that the plain ranged reach of 4 decides for both
    // attack types.
    auto* u = Place<RangedMeleeUnit>(player, 0, UnitType::Support);
    u->rangedAttackDistance = 4;
    u->meleeAttackDistance = 5;
    u->HandleAttack(target, 4.5f);
    EXPECT_NE(u->attackingState, Unit::AttackingState::Attacking);
}

TEST_F(UnitKinds, RangeResearchReachesOnlySupportShooters) {
    player->upgradeManager->supportRange.LevelUp(); // x1.5 for Support
    Unit* target = Dummy();
    auto* support = Place<RangedUnit>(player, 0, UnitType::Support);
    support->rangedAttackDistance = 10;
    // 10 x 1.5 = 15 covers 14.9; the AntiArmor shooter below keeps its 10 and stays out of reach.
    support->HandleAttack(target, 14.9f);
    EXPECT_EQ(support->attackingState, Unit::AttackingState::Attacking);
    auto* antiArmor = Place<RangedUnit>(player, 0, UnitType::AntiArmor);
    antiArmor->rangedAttackDistance = 10;
    antiArmor->HandleAttack(target, 14.9f);
    EXPECT_NE(antiArmor->attackingState, Unit::AttackingState::Attacking);
    EXPECT_FLOAT_EQ(support->DisplayMaxAttackRange(), 10); // shown without research
}

TEST_F(UnitKinds, MeleeBlowUsesTheSharedRuleOnTheTargetOfTheAttack) {
    player->upgradeManager->infantryDamge.LevelUp(); // x1.5
    auto* u = Place<MeleeUnit>(player, 0, UnitType::Infantry);
    u->baseDamage = 12;
    u->damageVariant = 6;
    // The shown upper end is base plus variant, 18, but the draw excludes it: the highest roll is
    // 17.
    EXPECT_EQ(u->DisplayAttackDamage(), "12 - 18");
    Unit* target = Dummy();
    std::set<int> dealt;
    // Enough rounds to make missing one of the six rolls practically impossible. The target's
    // 100000 health outlasts them, as 300 blows of at most 25 take 7500.
    for (int i = 0; i < 300; ++i) {
        const int before = target->health;
        u->currentTarget = target;
        u->Attack();
        dealt.insert(before - target->health);
    }
    // 1.5 x (12..17), each truncated by the receiver.
    EXPECT_EQ(*dealt.begin(), 18);
    EXPECT_EQ(*dealt.rbegin(), 25);
    EXPECT_EQ(dealt.size(), 6u);
    // A target that is gone takes nothing and nothing breaks.
    world->DestroyImmediate(&target->gameObject());
    u->Attack();
}

TEST_F(UnitKinds, GunSharesOneBlowOverItsShotEvents) {
    auto* gun = Place<GunUnit>(player, 0, UnitType::Infantry);
    gun->baseDamage = 30;
    gun->damageVariant = 0;
    gun->attackEventsPerAnim = 3;
    Unit* support = Place<Unit>(ai, 10, UnitType::Support, 100);
    Step();
    gun->currentTarget = support;
    gun->Attack();
    // 30 / 3 = 10 for this shot, times 1.5 for Infantry against Support makes 15, and 100 - 15 =
    // 85.
    EXPECT_EQ(support->health, 85); // 10 per shot, then the counter bonus on the 10
    // Zero shot events count as one.
    auto* single = Place<GunUnit>(player, 0, UnitType::Special);
    single->baseDamage = 30;
    single->attackEventsPerAnim = 0;
    Step();
    // The field itself is raised during the step, so sharing the damage over the shots does not
    // meet a zero divisor.
    EXPECT_EQ(single->attackEventsPerAnim, 1);
}

TEST_F(UnitKinds, TankMeleeBlowIsSharedOverItsBlowEvents) {
    auto* tank = Place<TankUnit>(player, 0, UnitType::Special);
    tank->baseDamage = 30;
    tank->attackEventsPerMeleeAnim = 2;
    Unit* target = Dummy();
    const int before = target->health;
    // Target and attack type are filled in by hand because HandleAttack, which would choose them,
    // is not called here. One of two blow events then deals 30 / 2 = 15.
    tank->currentTarget = target;
    tank->attackType = RangedMeleeUnit::AttackType::Melee;
    tank->DealDamage();
    EXPECT_EQ(before - target->health, 15);
}

TEST_F(UnitKinds, ShotsFlyWithTheSharedDamageExceptThrowsWhichIgnoreResearch) {
    player->upgradeManager->supportDamage.LevelUp(); // x1.5
    GameObject* shot = ShotTemplate();
    auto* archer = Place<RangedUnit>(player, 0, UnitType::Support);
    auto* thrower = Place<ThrowingUnit>(player, 0, UnitType::Support);
    for (RangedUnit* u : {archer, static_cast<RangedUnit*>(thrower)}) {
        u->baseDamage = 10;
        u->damageVariant = 0;
        u->projectile = shot;
        u->initialSpawnPoint = Muzzle(u);
        u->projectileSpeed = 20;
    }
    // Both units must have started before they fire.
    Step();
    archer->Attack(); // no target needed
    thrower->Attack();
    // Collected without another step, so damage and velocity are those at launch.
    std::vector<Projectile*> flying = world->FindObjectsOfType<Projectile>();
    ASSERT_EQ(flying.size(), 2u);
    // A sorted multiset, so the order in which the projectiles are found does not matter: 10 x 1.5
    // = 15 from the archer, the bare 10 from the thrower.
    std::multiset<float> damages;
    for (Projectile* p : flying) {
        damages.insert(p->damage);
        EXPECT_EQ(p->gameObject().layer(), 10); // the player's projectile layer
        EXPECT_EQ(p->sender.Get()->team.Get(), player);
        EXPECT_GT(p->velocity.x, 0); // towards the AI
    }
    EXPECT_EQ(damages, (std::multiset<float>{10, 15}));
    // The projectile template takes the unit's scale.
    EXPECT_FLOAT_EQ(shot->transform().localScale().x, archer->scaleSize);
}

TEST_F(UnitKinds, SpecialUnitIsToughenedBelowInsaneAndHitsHarderOnInsane) {
    auto* normal = Place<SpecialUnit>(ai, 10, UnitType::Special, 500);
    normal->damageVariant = 10;
    Step();
    EXPECT_EQ(normal->startingHealth, 1500);
    EXPECT_EQ(normal->damageVariant, 10);
    // The difficulty is read when a unit starts, so it has to change before the second unit's
    // first step. The first unit has already started and keeps its values.
    GlobalVariables::SetDifficulty(GlobalVariables::Difficulty::Insane);
    auto* insane = Place<SpecialUnit>(ai, 10, UnitType::Special, 500);
    insane->damageVariant = 10;
    Step();
    EXPECT_EQ(insane->startingHealth, static_cast<int>(500 * GlobalVariables::difficultyBonus));
    EXPECT_EQ(insane->damageVariant, 810);
}

TEST_F(UnitKinds, SpecialUnitWithoutItsLaserDealsNothing) {
    // No laser is attached to this unit, so despite a base damage of 50 and a valid target the
    // blow has no effect.
    auto* s = Place<SpecialUnit>(player, 0, UnitType::Special);
    s->baseDamage = 50;
    Unit* target = Dummy(5, UnitType::Infantry);
    Step();
    const int before = target->health;
    s->currentTarget = target;
    s->Attack();
    EXPECT_EQ(target->health, before);
}

TEST_F(UnitKinds, MeleeWaitsForItsBlowToEndBeforeWalkingOn) {
    auto* u = Place<MeleeUnit>(player, 0);
    u->walkSpeed = 2;
    // Place has already called Setup with the default speed, so it is repeated to record the new
    // one.
    u->Setup(player, player->upgradeManager.Get());
    Step();
    u->attackingState = Unit::AttackingState::Attacking;
    // No friend in front and the enemy 50 away: the unfinished blow is all that holds the unit
    // back. The same call after FinishedAttack sets it walking.
    u->HandleWalking(nullptr, 0, 1, 50);
    EXPECT_EQ(u->livingState, Unit::LivingState::Idle);
    EXPECT_FLOAT_EQ(X(u), 0);
    u->FinishedAttack();
    u->HandleWalking(nullptr, 0, 1, 50);
    EXPECT_EQ(u->livingState, Unit::LivingState::Walking);
}

TEST_F(UnitKinds, SpecialUnitSlowsToASlowerFriendButNeverSpeedsBack) {
    auto* s = Place<SpecialUnit>(player, 0, UnitType::Special);
    s->walkSpeed = 3;
    // Records 3 as the unit's own speed, the value it must not return to later.
    s->Setup(player, player->upgradeManager.Get());
    auto* slow = Place<Unit>(player, 5);
    slow->walkSpeed = 1;
    auto* quick = Place<Unit>(player, 5);
    quick->walkSpeed = 5;
    Step();
    s->StartWalking();
    // The friend is 5 away, nearer than the spacing of 5.3, so the unit runs up against it and
    // takes its speed of 1.
    s->HandleWalking(slow, 5, 5.3f, 50);
    EXPECT_FLOAT_EQ(s->walkSpeed, 1);
    // Walking again before the second meeting, so that it begins like the first. The quicker
    // friend's 5 is not taken over either.
    s->StartWalking();
    s->HandleWalking(quick, 5, 5.3f, 50);
    EXPECT_FLOAT_EQ(s->walkSpeed, 1); // a plain unit would restore 3 here
}

} // namespace
} // namespace tf::game::unittests
