/*
 * Runs a unit whose only attack is a projectile. HandleAttack checks the distance against the
 * upgraded range and starts the animation; Attack then plays the sound, shows the muzzle effect
 * and calls FireProjectile, which passes the damage to LaunchProjectile. currentTarget is recorded
 * when the attack starts, but the shot does not read it, so a projectile leaves even if the target
 * is gone. The attackingState set at the start blocks further attacks until it changes.
 */
#include "game/rules/units/RangedUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/units/Projectile.h"

namespace tf::game {

TF_DEFINE_COMPONENT(RangedUnit)

void RangedUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("baseDamage", baseDamage, ranges::kDamage);
    v("damageVariant", damageVariant, ranges::kDamage);
    v("rangedAttackDistance", rangedAttackDistance, ranges::kDistance);
    v("attackSpeed", attackSpeed, ranges::kFactor);
    v("minAttackVariation", minAttackVariation);
    v("maxAttackVariation", maxAttackVariation);
    v("numberOfAttacks", numberOfAttacks, ranges::kCount);
    v("projectile", projectile);
    v("initialSpawnPoint", initialSpawnPoint);
    v("projectileSpeed", projectileSpeed, ranges::kSpeed);
    v("attackEffect", attackEffect);
    v("deathSounds", deathSounds);
    v("heavyDeathThudSounds", heavyDeathThudSounds);
    v("lightDeathThudSounds", lightDeathThudSounds);
    v("idleSounds", idleSounds);
    v("rangedAttackSounds", rangedAttackSounds);
    v("preRangedAttackSounds", preRangedAttackSounds);
    v("deathSoundVolume", deathSoundVolume);
    v("heavyDeathThudSoundVolume", heavyDeathThudSoundVolume);
    v("lightDeathThudSoundVolume", lightDeathThudSoundVolume);
    v("idleSoundVolume", idleSoundVolume);
    v("rangedSoundVolume", rangedSoundVolume);
    v("preRangedSoundVolume", preRangedSoundVolume);
    v("damageEffects", damageEffects);
    v("spatterHeightDifference", spatterHeightDifference, ranges::kDistance);
    v("spatterWidthDifference", spatterWidthDifference, ranges::kDistance);
}

void RangedUnit::Start() {
    Unit::Start();
    // The unit's own scale has to be set before the next line copies it to the projectile
    // template; in the other order, shots would get the scale from before.
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
    if (GameObject* p = projectile.Get()) p->transform().SetLocalScale(transform().localScale());
}

void RangedUnit::SetUnitData() {
    // Only the speed, the base damage and the number of attacks go into ourData; damageVariant is
    // not passed.
    ourData = KindData(attackSpeed, baseDamage, numberOfAttacks);
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
}

void RangedUnit::HandleAttack(BaseUnit* target, float targetDistance) {
    // The bonus is a factor, and without an upgrade manager it counts as 1. With
    // rangedAttackDistance 10 and a bonus of 1.2 the range is 12, so a target at 11 is attacked
    // that would otherwise be out of reach. Targets at distance 1 or nearer are not shot at.
    const float range =
        rangedAttackDistance * (upgradeManager ? upgradeManager->RangeBonus(ourUnitType) : 1.0f);
    if (targetDistance > 1 && targetDistance <= range && attackingState != AttackingState::Attacking) {
        StartRangedAttackAnimation();
        currentTarget = target;
    }
}

void RangedUnit::StartRangedAttackAnimation() {
    attackingState = AttackingState::Attacking;
    AnimSetFloat("attackSpeed", attackSpeed);
    AnimSetTrigger("rangedAttack");
}

void RangedUnit::Attack() {
    PlaySound(rangedAttackSounds, rangedSoundVolume);
    GameObject* effect = attackEffect.Get();
    GameObject* muzzle = initialSpawnPoint.Get();
    if (effect && muzzle) {
        // The effect keeps the rotation stored in its template instead of taking the muzzle's. For
        // the AI side a half turn about the y axis is multiplied on the left, so it is applied
        // after the template's own rotation and the effect faces the other way. It is not attached
        // to the muzzle and stays where it was created.
        Quat rotation = effect->transform().localRotation();
        if (isAI()) rotation = Quat::Euler(0, 180, 0) * rotation;
        World::Current()->Instantiate(*effect, muzzle->transform().position(), rotation);
    }
    FireProjectile();
}

GameObject* RangedUnit::LaunchProjectile(float damage) {
    GameObject* tmpl = projectile.Get();
    GameObject* muzzle = initialSpawnPoint.Get();
    // Callers must expect null: without a template or a muzzle nothing is created.
    if (!tmpl || !muzzle) return nullptr;
    const bool ai = isAI();
    GameObject* shot = World::Current()->Instantiate(*tmpl, muzzle->transform().position(),
                                                     Quat::Euler(0, ai ? 180.0f : 0.0f, 0));
    // Setup runs before the object is handed back, so a caller that changes the shot afterwards
    // works on one that is already launched. An object without a Projectile component is returned
    // as well, just not set up.
    if (Projectile* p = shot->GetComponent<Projectile>()) p->Setup(damage, this, ai, projectileSpeed);
    shot->SetLayer(ProjectileLayer(ai));
    return shot;
}

void RangedUnit::FireProjectile() {
    LaunchProjectile(SharedDamage(baseDamage, damageVariant));
}

void RangedUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    Unit::TakeDamage(damageDealt, sender);
    // The sideways offset is mirrored for the AI side: with spatterWidthDifference 0.4 the effect
    // appears at x + 0.4 for one side and x - 0.4 for the other.
    const float dx = isAI() ? -spatterWidthDifference : spatterWidthDifference;
    SpawnHitReaction(damageEffects, transform().position() + Vec3{dx, spatterHeightDifference, 0});
}

void RangedUnit::OnDeath() {
    Unit::OnDeath();
    PlaySound(deathSounds);
}

void RangedUnit::StartIdling(bool isAttacking) {
    (void)isAttacking;
    livingState = LivingState::Idle;
    AnimSetFloat("speed", 0);
    // The cosmetic roll gives an idle pace from 0.89 to 1.11.
    AnimSetFloat("idleSpeed", 1.0f + CosmeticRandom::Current().Range(-11.0f, 11.0f) / 100.0f);
}

std::string RangedUnit::GetDPS() {
    // The displayed value is based on the unit's own fields; range research plays no part in it.
    return DPS(static_cast<float>(baseDamage), static_cast<float>(damageVariant), attackSpeed);
}

std::string RangedUnit::DisplayAttackDamage() const {
    return DamageRangeText(baseDamage, damageVariant);
}

} // namespace tf::game
