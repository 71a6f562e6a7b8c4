/*
 * Joins MeleeUnit's fighting to the GeneralUnit rules. Blows leave through SpecialAttack, incoming
 * damage is reduced before MeleeUnit handles it, and the death starts the general's sequence.
 * DeclareOperations registers the methods that delayed calls find by name.
 */
#include "game/rules/units/MeleeGeneral.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MeleeGeneral)

void MeleeGeneral::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delayPrepareSound", delayPrepareSound);
    VisitGeneralFields(v);
}

void MeleeGeneral::DeclareOperations(OpTable<MeleeGeneral>& t) {
    DeclareGeneralOperations(t);
    t.Add("PlayDelayPrepare", &MeleeGeneral::PlayDelayPrepare);
}

void MeleeGeneral::Attack() {
    BaseUnit* target = currentTarget.Get();
    if (!target) return;
    SpecialAttack(SharedDamage(baseDamage, damageVariant), target);
    PlaySound(meleeAttackSounds);
    if (GameObject* effect = attackEffect.Get())
        World::Current()->Instantiate(*effect, target->transform().position() + Vec3{0, 2.5f, 0},
                                      transform().rotation());
}

void MeleeGeneral::TakeDamage(float damageDealt, BaseUnit* sender) {
    // The reduction comes first, so MeleeUnit works with the final amount: with the flag set, 10
    // from a turret arrives as 5.
    MeleeUnit::TakeDamage(TurretDamageTaken(damageDealt, sender, decreasedTurretDamage), sender);
}

void MeleeGeneral::TakeWorldDamage(int damage, BaseSpell* senderSpell) {
    MeleeUnit::TakeWorldDamage(WorldDamageTaken(damage), senderSpell);
}

void MeleeGeneral::OnDeath() {
    // Calls Unit's step directly, past MeleeUnit, so the death sounds and effect are started here.
    Unit::OnDeath();
    RunDeathSequence();
    PlaySound(deathSounds);
    if (GameObject* effect = deathEffect.Get())
        World::Current()->Instantiate(*effect, transform().position() + Vec3{-1, 4, 0},
                                      transform().rotation());
}

void MeleeGeneral::PrepareAttack() {
    // Both branches end in the same method; the string must match the name registered in
    // DeclareOperations.
    if (delayPrepareSound)
        Invoke("PlayDelayPrepare", kDelayPrepareSeconds);
    else
        PlayDelayPrepare();
    GameObject* effect = preAttackEffect.Get();
    GameObject* at = preAttackEffectTransform.Get();
    // The effect is attached to the given transform and follows it, but takes the hero's rotation.
    if (effect && at)
        World::Current()->Instantiate(*effect, at->transform().position(), transform().rotation(),
                                      &at->transform());
}

void MeleeGeneral::PlayDelayPrepare() {
    PlaySound(preMeleeAttackSounds);
}

} // namespace tf::game
