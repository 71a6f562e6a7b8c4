/*
 * Carries a melee unit's blow through stages: HandleAttack checks the range, starts the attack
 * animation and stores the target, PrepareAttack shows the wind-up, and Attack deals the damage to
 * that stored target. attackingState links attack and movement: while it is Attacking, no new
 * attack begins and HandleWalking's own branch does not start the walk. Values that decide the
 * fight are drawn from Random, while the blood position comes from CosmeticRandom, so showing more
 * or less blood does not shift the match's random sequence.
 */
#include "game/rules/units/MeleeUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MeleeUnit)

void MeleeUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("baseDamage", baseDamage, ranges::kDamage);
    v("damageVariant", damageVariant, ranges::kDamage);
    v("meleeAttackDistance", meleeAttackDistance, ranges::kDistance);
    v("attackSpeed", attackSpeed, ranges::kFactor);
    v("minAttackVariation", minAttackVariation);
    v("maxAttackVariation", maxAttackVariation);
    v("numberOfAttacks", numberOfAttacks, ranges::kCount);
    v("attackEffect", attackEffect);
    v("preAttackEffect", preAttackEffect);
    v("preAttackEffectTransform", preAttackEffectTransform);
    v("deathSounds", deathSounds);
    v("heavyDeathThudSounds", heavyDeathThudSounds);
    v("lightDeathThudSounds", lightDeathThudSounds);
    v("idleSounds", idleSounds);
    v("meleeAttackSounds", meleeAttackSounds);
    v("preMeleeAttackSounds", preMeleeAttackSounds);
    v("damageEffects", damageEffects);
    v("bloodSpawnPoint", bloodSpawnPoint);
    v("bloodVariation", bloodVariation, ranges::kFactor);
    v("deathEffect", deathEffect);
}

void MeleeUnit::SetUnitData() {
    ourData = KindData(attackSpeed, baseDamage, numberOfAttacks);
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
}

void MeleeUnit::HandleAttack(BaseUnit* target, float targetDistance) {
    // The lower bound is exclusive and the upper one inclusive: with meleeAttackDistance 5, a
    // target at 1 is refused while 1.1 and 5 are accepted. The state test also protects
    // currentTarget, which cannot be swapped for another unit here during a swing.
    if (targetDistance > 1 && targetDistance <= meleeAttackDistance &&
        attackingState != AttackingState::Attacking) {
        StartMeleeAttackAnimation();
        currentTarget = target;
    }
}

void MeleeUnit::StartMeleeAttackAnimation() {
    attackingState = AttackingState::Attacking;
    // The variation is in hundredths: with attackSpeed 1 and the default limits -1 and 1, the
    // animation gets a value between 0.99 and 1.01. This draw comes before the one for attackType,
    // and exchanging them would change which numbers each receives.
    AnimSetFloat("attackSpeed",
                 attackSpeed + Random::Current().Range(minAttackVariation, maxAttackVariation) / 100.0f);
    AnimSetTrigger("attack");
    // The upper bound is exclusive, so numberOfAttacks 3 gives type 0, 1 or 2.
    AnimSetInteger("attackType", Random::Current().Range(0, numberOfAttacks));
}

void MeleeUnit::PrepareAttack() {
    PlaySound(preMeleeAttackSounds);
    GameObject* effect = preAttackEffect.Get();
    GameObject* at = preAttackEffectTransform.Get();
    // Needs both the effect and its anchor; if either is absent the wind-up has sound only.
    if (effect && at)
        World::Current()->Instantiate(*effect, at->transform().position(), transform().rotation(),
                                      &at->transform());
}

void MeleeUnit::Attack() {
    BaseUnit* target = currentTarget.Get();
    // Time passes between the start of the swing and the blow, so the target is looked up again.
    // If it is gone, the blow has no damage, sound or effect.
    if (!target) return;
    target->TakeDamage(SharedDamage(baseDamage, damageVariant), this);
    PlaySound(meleeAttackSounds);
    if (GameObject* effect = attackEffect.Get())
        World::Current()->Instantiate(*effect, target->transform().position() + Vec3{0, 2.5f, 0},
                                      transform().rotation());
}

void MeleeUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    Unit::TakeDamage(damageDealt, sender);
    // Leaves before the generator is used, after the damage has already been applied.
    if (damageEffects.empty()) return;
    Random& rng = CosmeticRandom::Current(); // where the blood shows
    // Without a spawn point the blood appears around the unit's own position.
    const Vec3 at = bloodSpawnPoint ? bloodSpawnPoint->transform().position() : transform().position();
    // The two offsets are independent, so the spread is a square: bloodVariation 0.5 moves the
    // reaction by up to 0.5 each way in x and y.
    const float dx = rng.Range(-bloodVariation, bloodVariation);
    const float dy = rng.Range(-bloodVariation, bloodVariation);
    SpawnHitReaction(damageEffects, at + Vec3{dx, dy, 0});
}

void MeleeUnit::OnDeath() {
    Unit::OnDeath();
    PlaySound(deathSounds);
    if (GameObject* effect = deathEffect.Get())
        World::Current()->Instantiate(*effect, transform().position() + Vec3{-1, 4, 0},
                                      transform().rotation());
}

void MeleeUnit::HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                              float targetDistance) {
    // A friend in front (a distance above 0) or a near enemy is left to the general rules in Unit.
    // With enemyStopDistance 3, a target at 2.9 goes there, one at exactly 3 stays here.
    if (FIFDistance > 0 || targetDistance < enemyStopDistance) {
        Unit::HandleWalking(friendlyInFront, FIFDistance, FIFStopSpace, targetDistance);
        return;
    }
    // Nothing in front and the enemy still far: an idle unit sets off only once its blow is over.
    walkSpeed = baseWalkSpeed;
    // Like walkSpeed, set again on each pass through this branch, so that an earlier value does
    // not carry over.
    walkAnimationSpeed = baseWalkAnimationSpeed;
    if (livingState != LivingState::Walking && attackingState != AttackingState::Attacking) StartWalking();
    Move(Time::DeltaTime());
}

std::string MeleeUnit::GetDPS() {
    return DPS(static_cast<float>(baseDamage), static_cast<float>(damageVariant), attackSpeed);
}

std::string MeleeUnit::DisplayAttackDamage() const {
    return DamageRangeText(baseDamage, damageVariant);
}

} // namespace tf::game
