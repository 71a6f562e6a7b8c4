/*
 * Joins the tank's fighting with the general's abilities. TankUnit is the base that calls are
 * forwarded to, while GeneralUnit's helpers add its fields, operations, special attack, world
 * damage adjustment and death sequence.
 */
#include "game/rules/units/TankGeneral.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TankGeneral)

void TankGeneral::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    VisitGeneralFields(v);
}

void TankGeneral::DeclareOperations(OpTable<TankGeneral>& t) {
    DeclareGeneralOperations(t);
}

void TankGeneral::Attack(BaseUnit* target) {
    if (attackType == AttackType::Ranged) {
        TankUnit::Attack(target);
        return;
    }
    BaseUnit* victim = currentTarget.Get();
    if (!victim) return;
    // A count below 1 is treated as 1, which also prevents a division by zero. A blow of 90 over 3
    // events passes 30 to SpecialAttack each time.
    const int events = attackEventsPerMeleeAnim > 0 ? attackEventsPerMeleeAnim : 1;
    SpecialAttack(SharedDamage(baseDamage, damageVariant) / static_cast<float>(events), victim);
    PlaySound(meleeAttackSounds);
    GameObject* effect = meleeAttackEffect.Get();
    GameObject* at = meleeAESpawnPoint.Get();
    if (effect && at)
        World::Current()->Instantiate(*effect, at->transform().position(), at->transform().rotation(),
                                      &at->transform());
}

void TankGeneral::TakeWorldDamage(int damage, BaseSpell* senderSpell) {
    // The damage is adjusted first, so the tank's handling only sees the resulting amount.
    TankUnit::TakeWorldDamage(WorldDamageTaken(damage), senderSpell);
}

void TankGeneral::OnDeath() {
    TankUnit::OnDeath();
    RunDeathSequence();
}

} // namespace tf::game
