/*
 * Turns a hero's blow into its special ability and its death into the end of the match. A blow
 * enters through SpecialAttack, which chooses by specialAbility who is hit and how hard; direct
 * damage then leaves through DealDamage, while the bleed and the delayed push take their own ways.
 * The death runs once through RunDeathSequence, which schedules ForceGameOver. Delayed steps are
 * started by name with Invoke, so the strings used here must match those in
 * DeclareGeneralOperations. AsUnit is the link back to the unit's health, team and position.
 */
#include "game/rules/units/GeneralUnit.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/AchievementManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/PoisonDoT.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

// GeneralUnit is not itself a Component, so the cast goes sideways through the complete object to
// its other base class. A null pointer or an ordinary unit gives null, which callers must expect.
GeneralUnit* GeneralUnit::Of(Component* component) {
    return dynamic_cast<GeneralUnit*>(component);
}

const GeneralUnit* GeneralUnit::Of(const Component* component) {
    return dynamic_cast<const GeneralUnit*>(component);
}

GeneralUnit* GeneralUnit::On(const GameObject& object) {
    return Of(object.GetComponent<Unit>());
}

// This is not an override: a hero kind has to call it from its own VisitFields, as MeleeGeneral
// does, or these fields are never visited.
void GeneralUnit::VisitGeneralFields(FieldVisitor& v) {
    v("deathYell", deathYell);
    v("specialAbility", specialAbility);
    v("OnHitAbilityEffect", OnHitAbilityEffect);
    v("effectBonusSound", effectBonusSound);
    v("decreasedTurretDamage", decreasedTurretDamage);
    v("decreasedGodSpellDamage", decreasedGodSpellDamage);
    v("diedAt", diedAt);
}

// A target without a team or an army gives an empty list. Empty handles are skipped without using
// up a place: from A, empty, B, C, D the result is A, B, C. A unit's rank in the abilities is its
// place in this list, not in army->units.
std::vector<Unit*> GeneralUnit::FirstUnitsOf(const BaseUnit& target) const {
    std::vector<Unit*> out;
    const Team* side = target.team.Get();
    const Army* army = side ? side->army.Get() : nullptr;
    if (!army) return out;
    for (const Ref<Unit>& u : army->units) {
        if (static_cast<int>(out.size()) == kAbilityUnits) break;
        if (Unit* unit = u.Get()) out.push_back(unit);
    }
    return out;
}

// Only the distance along x counts, in either direction, and the limit itself is within reach:
// with the hero at 5, units from -15 to 25 qualify.
bool GeneralUnit::WithinReach(const BaseUnit& other) const {
    return std::fabs(other.transform().position().x - AsUnit().transform().position().x) <= kAbilityReach;
}

void GeneralUnit::Shake() {
    if (Team* side = AsUnit().team.Get()) side->ShakeScreen(kShakeSeconds, kShakeMagnitude);
}

// A null target is ignored. The hero is passed as the sender; a base damage of 10 arrives as 15 on
// a Special unit and as 10 on others.
void GeneralUnit::DealDamage(float baseDamage, BaseUnit* targetUnit) {
    if (!targetUnit) return;
    const float d = targetUnit->ourUnitType == GlobalVariables::UnitType::Special
                        ? kSpecialTargetFactor * baseDamage
                        : baseDamage;
    targetUnit->TakeDamage(d, &AsUnit());
}

// Expects baseDamage with its variation already worked in, since it only scales the value. The
// abilities differ in whether the target is struck on its own account or merely as one of the
// units around it.
void GeneralUnit::SpecialAttack(float baseDamage, BaseUnit* target) {
    if (!target) return;
    // Army order, counted from 1; the handles keep a unit that a blow kills readable.
    std::vector<Ref<Unit>> around;
    // The list is taken before the first blow, so the ranks that scale damage stay fixed whatever
    // the blows do to the army.
    for (Unit* u : FirstUnitsOf(*target))
        around.emplace_back(u);
    const bool targetIsBase = target->ourUnitType == GlobalVariables::UnitType::Door;
    switch (specialAbility) {
    case SpecialAbility::None:
        DealDamage(baseDamage, target);
        break;
    case SpecialAbility::ShockWave:
        DealDamage(baseDamage, target);
        // Damage falls with rank. The target is skipped but keeps its rank: with 30 damage and the
        // target first in the list, it has taken 30 and the next two take 15 and 10. If the target
        // is not in the list, the three take 30, 15 and 10.
        for (size_t i = 0; i < around.size(); ++i)
            if (Unit* u = around[i].Get(); u && u != target && WithinReach(*u))
                DealDamage(baseDamage / static_cast<float>(i + 1), u);
        Shake();
        break;
    case SpecialAbility::SeismicWaves: {
        bool anyHit = false;
        // Here damage rises with rank: 30 damage gives 10, 20 and 30 to ranks 1, 2 and 3. The
        // target is not singled out, so it is hit in this loop only if it is in the list and
        // within reach.
        for (size_t i = 0; i < around.size(); ++i)
            if (Unit* u = around[i].Get(); u && WithinReach(*u)) {
                DealDamage(static_cast<float>(i + 1) / static_cast<float>(kAbilityUnits) * baseDamage, u);
                anyHit = true;
            }
        // With no listed unit within reach, for instance at a base whose army is empty, the whole
        // blow goes to the target.
        if (!anyHit) DealDamage(baseDamage, target);
        break;
    }
    case SpecialAbility::KnockBack:
        DealDamage(baseDamage, target);
        AsUnit().Invoke("KnockBackUnits", kKnockBackDelay);
        break;
    case SpecialAbility::Rage: {
        const Unit& self = AsUnit();
        // Health is converted to float before dividing, as an integer division would give 0 for
        // any wounded hero. The factor runs from 1 at full health towards 2 near death: at 50 of
        // 200 health, left is 0.25 and a blow of 20 becomes 35. A starting health of 0 counts as
        // full health and avoids dividing by zero.
        const float left = self.startingHealth > 0
                               ? static_cast<float>(self.health) / static_cast<float>(self.startingHealth)
                               : 1.0f;
        DealDamage((2 - left) * baseDamage, target);
        break;
    }
    case SpecialAbility::Bleed:
        DealDamage(baseDamage, target);
        // A base takes the blow but is never given the poison.
        if (!targetIsBase) Bleed(*target);
        break;
    case SpecialAbility::ShockBack:
        DealDamage(baseDamage, target);
        if (!targetIsBase)
            if (Unit* hit = target->gameObject().GetComponent<Unit>()) hit->KnockBack(kShockBackDistance);
        for (size_t i = 0; i < around.size(); ++i)
            if (Unit* u = around[i].Get(); u && u != target && WithinReach(*u)) {
                // Rank divides both damage and push, but not the stun: with 30 damage, rank 2
                // takes 15 and is thrown 1.5, rank 3 takes 10 and is thrown 1.
                const float count = static_cast<float>(i + 1);
                DealDamage(baseDamage / count, u);
                u->KnockBack(kShockBackDistance / count, kShockBackStun);
            }
        Shake();
        break;
    case SpecialAbility::Stun:
    case SpecialAbility::GroupStun:
    case SpecialAbility::Heal:
        break; // these hits deal no damage
    }
}

// A target carries one poison that later hits prolong. If a PoisonDoT is already there, its look,
// sound and sender are left as they are.
void GeneralUnit::Bleed(BaseUnit& target) {
    GameObject& body = target.gameObject();
    PoisonDoT* poison = body.GetComponent<PoisonDoT>();
    if (!poison) {
        Log::Info("Trying to add poison");
        poison = body.AddComponent<PoisonDoT>();
        GameObject* look = nullptr;
        if (const GameObject* effect = OnHitAbilityEffect.Get())
            look = body.world().Instantiate(*effect, target.HealthBarPosition(), Quat::Euler(0, 0, 180),
                                            &body.transform());
        // look stays null when no effect template is set, and SetUp is still called.
        poison->SetUp(&target, &AsUnit(), look, effectBonusSound);
    }
    // This runs for a newly added poison too, so the first hit also extends it once.
    poison->ExtendLife(1);
}

// The hero's position is read when the delayed call runs, so reach is measured from where he
// stands then, not from where he struck. A missing team, opponent or army makes it do nothing.
void GeneralUnit::KnockBackUnits() {
    Unit& self = AsUnit();
    const Team* side = self.team.Get();
    Team* enemy = side ? side->opposingTeam.Get() : nullptr;
    if (Army* army = enemy ? enemy->army.Get() : nullptr)
        army->KnockBackUnits(kAbilityReach, self.transform().position().x, kKnockBackDistance,
                             kKnockBackMinDamage, kKnockBackMaxDamage, &self);
}

void GeneralUnit::ForceGameOver() {
    Unit& self = AsUnit();
    Team* side = self.team.Get();
    const Team* enemy = side ? side->opposingTeam.Get() : nullptr;
    // A missing link on the way to the enemy base gives null, which counts as not fallen, so the
    // match is still ended below.
    const DoorUnit* enemyBase = enemy ? enemy->spawnBase.Get() : nullptr;
    // The other side's base fell while the body lay there: that fall ended the match.
    if (enemyBase && enemyBase->IsDead()) return;
    DoorUnit* base = side ? side->spawnBase.Get() : nullptr;
    if (!base) {
        Log::Warning("GeneralUnit: the hero's side has no base to end the match with");
        return;
    }
    base->ForceEndGame();
}

// Integer division drops the remainder: 7 becomes 3, and 1 becomes 0.
int GeneralUnit::WorldDamageTaken(int damage) const {
    return decreasedGodSpellDamage ? damage / 2 : damage;
}

// Unlike spell damage this keeps fractions: 7 becomes 3.5. A null sender leaves the damage whole.
float GeneralUnit::TurretDamageTaken(float damage, const BaseUnit* sender, bool halve) {
    return halve && sender && sender->ourUnitType == GlobalVariables::UnitType::Turret ? damage / 2 : damage;
}

void GeneralUnit::RunDeathSequence() {
    if (deathSequenceRan_) return;
    // Set before anything else, so a repeated or nested call cannot record the defeat twice or
    // schedule a second game over.
    deathSequenceRan_ = true;
    Unit& self = AsUnit();
    diedAt = Time::GameTime();
    GlobalVariables::ResetWorldSpeed();
    Team* side = self.team.Get();
    if (GameManager* gm = side ? side->gameManager.Get() : nullptr) {
        gm->ScrollToSetPoint(kDeathCameraSpeed, self.transform().position().x);
        gm->LockCamera();
    }
    if (deathYell) self.PlaySound(deathYell);
    if (Team* enemy = side ? side->opposingTeam.Get() : nullptr) enemy->GeneralDeath();
    // The achievement manager records the defeat and posts the general's achievement; without one (a match
    // scene without achievements) the defeat still reaches the store.
    GameManager* gm = side ? side->gameManager.Get() : nullptr;
    if (AchievementManager* achievements = gm ? gm->achievementManager.Get() : nullptr)
        achievements->GeneralDefeated(GlobalVariables::opponent);
    else if (SaveManager* save = SaveManager::Instance())
        save->GeneralDefeated(GlobalVariables::opponent);
    // The call is looked up by name on the hero, so its kind must have registered the general
    // operations. Until it runs, the other base can still fall, which ForceGameOver checks for.
    self.Invoke("ForceGameOver", self.deathAnimationTime);
}

} // namespace tf::game
