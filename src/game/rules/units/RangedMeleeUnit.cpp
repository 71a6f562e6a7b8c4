/*
 * Chooses, starts and resolves the two attacks of a unit that can both strike and shoot.
 * HandleAttack picks one by distance, starts its animation and stores currentTarget; the start
 * methods mark the unit as attacking and set attackType, which Attack later reads to decide
 * between a strike on currentTarget and a shot. Attack speed is rolled with Random::Current(),
 * while the idle pace and the blood offsets draw from CosmeticRandom.
 */
#include "game/rules/units/RangedMeleeUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/Projectile.h"

namespace tf::game {

TF_DEFINE_COMPONENT(RangedMeleeUnit)

void RangedMeleeUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("variableDistance", variableDistance, ranges::kDistance);
    v("baseDamage", baseDamage, ranges::kDamage);
    v("damageVariant", damageVariant, ranges::kDamage);
    v("rangedAttackDistance", rangedAttackDistance, ranges::kDistance);
    v("meleeAttackDistance", meleeAttackDistance, ranges::kDistance);
    v("attackSpeed", attackSpeed, ranges::kFactor);
    v("numberOfAttacks", numberOfAttacks, ranges::kCount);
    v("projectile", projectile);
    v("initialSpawnPoint", initialSpawnPoint);
    v("projectileSpeed", projectileSpeed, ranges::kSpeed);
    v("meleeAttackEffect", meleeAttackEffect);
    v("rangedAttackEffect", rangedAttackEffect);
    v("deathSounds", deathSounds);
    v("heavyDeathThudSounds", heavyDeathThudSounds);
    v("lightDeathThudSounds", lightDeathThudSounds);
    v("idleSounds", idleSounds);
    v("meleeAttackSounds", meleeAttackSounds);
    v("preMeleeAttackSounds", preMeleeAttackSounds);
    v("rangedAttackSounds", rangedAttackSounds);
    v("preRangedAttackSounds", preRangedAttackSounds);
    v("damageEffects", damageEffects);
    v("bloodSpawnPoint", bloodSpawnPoint);
    v("bloodVariation", bloodVariation, ranges::kFactor);
    v("attackType", attackType);
}

void RangedMeleeUnit::DeclareOperations(OpTable<RangedMeleeUnit>& t) {
    t.Add("StartRangedAttacking", &RangedMeleeUnit::StartRangedAttacking);
}

void RangedMeleeUnit::Start() {
    Unit::Start();
    // The scale is written to the template itself, so shots created from it afterwards start out
    // with this size.
    if (GameObject* p = projectile.Get()) p->transform().SetLocalScale(transform().localScale());
}

void RangedMeleeUnit::HandleAttack(BaseUnit* target, float targetDistance) {
    // A target at distance 1 or nearer starts nothing, and no new attack starts while one is
    // running. With rangedAttackDistance 10, meleeAttackDistance 5 and variableDistance 1.5, a
    // target at 6 is struck, one at 8 is shot at and one at 11 is ignored. If the melee reach is
    // not below rangedAttackDistance, the shot is never chosen here.
    if (targetDistance > 1 && targetDistance <= rangedAttackDistance &&
        attackingState != AttackingState::Attacking) {
        if (targetDistance <= meleeAttackDistance + variableDistance)
            StartMeleeAttackAnimation();
        else
            StartRangedAttackAnimation();
        currentTarget = target;
    }
}

float RangedMeleeUnit::VariedAttackSpeed() {
    // The roll is in hundredths and is added, not multiplied: attackSpeed 1 gives about 0.9 to
    // 1.18, and attackSpeed 2 gives about 1.9 to 2.18.
    return attackSpeed + Random::Current().Range(-10.0f, 18.0f) / 100.0f;
}

void RangedMeleeUnit::StartMeleeAttackAnimation() {
    attackingState = AttackingState::Attacking;
    AnimSetFloat("attackSpeed", VariedAttackSpeed());
    AnimSetTrigger("attack");
    attackType = AttackType::Melee;
}

void RangedMeleeUnit::StartRangedAttackAnimation() {
    attackingState = AttackingState::Attacking;
    AnimSetTrigger("rangedAttack");
    AnimSetFloat("attackSpeed", VariedAttackSpeed());
    attackType = AttackType::Ranged;
}

void RangedMeleeUnit::RangedBlow() {
    PlaySound(rangedAttackSounds);
    GameObject* effect = rangedAttackEffect.Get();
    GameObject* muzzle = initialSpawnPoint.Get();
    // The effect needs both its template and the muzzle, and is attached to the muzzle so that it
    // follows it. Without them the shot below is still attempted.
    if (effect && muzzle)
        World::Current()->Instantiate(*effect, muzzle->transform().position(), muzzle->transform().rotation(),
                                      &muzzle->transform());
    FireProjectile();
}

void RangedMeleeUnit::Attack(BaseUnit* target) {
    (void)target; // the blow goes to currentTarget, as DealDamage hands it
    if (attackType == AttackType::Ranged) {
        RangedBlow();
        return;
    }
    BaseUnit* victim = currentTarget.Get();
    // The target can be gone by the time the blow lands; then there is neither sound nor damage.
    // The ranged branch above does not need a target.
    if (!victim) return;
    PlaySound(meleeAttackSounds);
    victim->TakeDamage(SharedDamage(baseDamage, damageVariant), this);
}

void RangedMeleeUnit::FireProjectile() {
    GameObject* tmpl = projectile.Get();
    GameObject* muzzle = initialSpawnPoint.Get();
    if (!tmpl || !muzzle) return;
    const bool ai = isAI();
    GameObject* shot = World::Current()->Instantiate(*tmpl, muzzle->transform().position(),
                                                     Quat::Euler(0, ai ? 180.0f : 0.0f, 0));
    // A template without a Projectile component still yields an object on the side's layer, but
    // one that was given no damage, sender or speed.
    if (Projectile* p = shot->GetComponent<Projectile>())
        p->Setup(SharedDamage(baseDamage, damageVariant), this, ai, projectileSpeed);
    shot->SetLayer(ProjectileLayer(ai));
}

void RangedMeleeUnit::StartRangedAttacking() {
    attackingState = AttackingState::Attacking;
    livingState = LivingState::Walking;
    AnimSetSpeed(attackSpeed);
    AnimSetTrigger("rangedAttack");
}

void RangedMeleeUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    Unit::TakeDamage(damageDealt, sender);
    // Returning here also means that a unit without effects draws nothing from the cosmetic
    // generator.
    if (damageEffects.empty()) return;
    Random& rng = CosmeticRandom::Current(); // where the blood shows
    const Vec3 at = bloodSpawnPoint ? bloodSpawnPoint->transform().position() : transform().position();
    // Separate statements fix the order of the two draws. Both start at 0, so a bloodVariation of
    // 0.5 moves the effect by up to 0.5 towards positive x and y.
    const float dx = rng.Range(0.0f, bloodVariation);
    const float dy = rng.Range(0.0f, bloodVariation);
    SpawnHitReaction(damageEffects, at + Vec3{dx, dy, 0});
}

void RangedMeleeUnit::OnDeath() {
    Unit::OnDeath();
    PlaySound(deathSounds);
}

void RangedMeleeUnit::StartIdling(bool isAttacking) {
    (void)isAttacking;
    livingState = LivingState::Idle;
    AnimSetFloat("speed", 0);
    // Gives an idle pace between 0.89 and 1.11, so that units standing together do not move in
    // step.
    AnimSetFloat("idleSpeed", 1.0f + CosmeticRandom::Current().Range(-11.0f, 11.0f) / 100.0f);
}

std::string RangedMeleeUnit::GetDPS() {
    return DPS(static_cast<float>(baseDamage), static_cast<float>(damageVariant), attackSpeed);
}

std::string RangedMeleeUnit::DisplayAttackDamage() const {
    return DamageRangeText(baseDamage, damageVariant);
}

} // namespace tf::game
