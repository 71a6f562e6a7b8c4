/*
 * Runs a unit whose shots strike without a projectile. HandleAttack checks the distance, starts
 * the animation and stores currentTarget; the clip's shot events then call Attack, which damages
 * that stored target. Damage is therefore dealt at the events, not when the attack is decided.
 * attackingState keeps a new attack from starting while one is under way.
 */
#include "game/rules/units/GunUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/UpgradeManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GunUnit)

void GunUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("baseDamage", baseDamage, ranges::kDamage);
    v("damageVariant", damageVariant, ranges::kDamage);
    v("attackEventsPerAnim", attackEventsPerAnim, ranges::kCount);
    v("attackDistance", attackDistance, ranges::kDistance);
    v("attackSpeed", attackSpeed, ranges::kFactor);
    v("minAttackVariation", minAttackVariation);
    v("maxAttackVariation", maxAttackVariation);
    v("numberOfAttacks", numberOfAttacks, ranges::kCount);
    v("attackParticles", attackParticles);
    v("bulletShellParticles", bulletShellParticles);
    v("muzzleAnimation", muzzleAnimation);
    v("barrel", barrel);
    v("muzzleExistInWorld", muzzleExistInWorld);
    v("playShotSoundOnce", playShotSoundOnce);
    v("deathSounds", deathSounds);
    v("heavyDeathThudSounds", heavyDeathThudSounds);
    v("lightDeathThudSounds", lightDeathThudSounds);
    v("idleSounds", idleSounds);
    v("attackSounds", attackSounds);
    v("preAttackSounds", preAttackSounds);
    v("deathSoundVolume", deathSoundVolume);
    v("heavyDeathThudSoundVolume", heavyDeathThudSoundVolume);
    v("lightDeathThudSoundVolume", lightDeathThudSoundVolume);
    v("idleSoundVolume", idleSoundVolume);
    v("attackSoundVolume", attackSoundVolume, ranges::kShare);
    v("preAttackSoundVolume", preAttackSoundVolume);
    v("damageEffects", damageEffects);
    v("spatterHeightDifference", spatterHeightDifference, ranges::kDistance);
    v("spatterWidthDifference", spatterWidthDifference, ranges::kDistance);
}

void GunUnit::Start() {
    // Raised before the base start-up, so Unit::Start already sees a usable count.
    if (attackEventsPerAnim <= 0) attackEventsPerAnim = 1;
    Unit::Start();
}

void GunUnit::SetUnitData() {
    ourData = KindData(attackSpeed, baseDamage, numberOfAttacks);
    transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
}

// Fires only beyond a distance of 1 and up to the upgraded range, that limit included: an
// attackDistance of 10 with a bonus of 1.2 reaches 12. Without an upgrade manager the bonus is 1.
void GunUnit::HandleAttack(BaseUnit* target, float targetDistance) {
    const float range = attackDistance * (upgradeManager ? upgradeManager->RangeBonus(ourUnitType) : 1.0f);
    if (targetDistance > 1 && targetDistance <= range && attackingState != AttackingState::Attacking) {
        if (playShotSoundOnce) PlaySound(attackSounds, attackSoundVolume);
        StartMeleeAttackAnimation();
        // Attack reads this handle at each shot event, so the whole animation fires at the target
        // chosen here.
        currentTarget = target;
    }
}

void GunUnit::StartMeleeAttackAnimation() {
    attackingState = AttackingState::Attacking;
    // The variation is in hundredths added to the speed, not a percentage of it: with -1 to 1, a
    // speed of 2 becomes 1.99 to 2.01.
    AnimSetFloat("attackSpeed",
                 attackSpeed + Random::Current().Range(minAttackVariation, maxAttackVariation) / 100.0f);
    // Clearing the trigger first drops a request still pending, so that one attack leaves one
    // request.
    AnimResetTrigger("attack");
    AnimSetTrigger("attack");
    // The upper bound is left out: three attacks give types 0, 1 and 2.
    AnimSetInteger("attackType", Random::Current().Range(0, numberOfAttacks));
}

void GunUnit::Attack() {
    BaseUnit* target = currentTarget.Get();
    // If the target is gone by the time of the event, the shot makes no sound, flash or damage.
    if (!target) return;
    if (!playShotSoundOnce) PlaySound(attackSounds, attackSoundVolume);
    GameObject* flash = muzzleAnimation.Get();
    GameObject* muzzle = barrel.Get();
    if (flash && muzzle)
        World::Current()->Instantiate(*flash, muzzle->transform().position(), muzzle->transform().rotation(),
                                      muzzleExistInWorld ? nullptr : &muzzle->transform());
    if (ParticleSystem* shells = bulletShellParticles.Get()) {
        // Stopping first restarts the shell effect when shots follow each other faster than it
        // finishes.
        shells->Stop();
        shells->Play();
    }
    // attackEventsPerAnim is at least 1 after initialization; a template read before that counts as 1.
    const int shots = attackEventsPerAnim > 0 ? attackEventsPerAnim : 1;
    // SharedDamage is asked again at each event and its result divided: if it gives 12 with 3
    // shots per animation, this shot deals 4.
    target->TakeDamage(SharedDamage(baseDamage, damageVariant) / static_cast<float>(shots), this);
}

void GunUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    Unit::TakeDamage(damageDealt, sender);
    // The sideways offset is mirrored by side: a width of 2 puts the effect at x + 2 for the
    // player's units and x - 2 for the AI's.
    const float dx = isAI() ? -spatterWidthDifference : spatterWidthDifference;
    SpawnHitReaction(damageEffects, transform().position() + Vec3{dx, spatterHeightDifference, 0});
}

void GunUnit::OnDeath() {
    Unit::OnDeath();
    PlaySound(deathSounds);
}

void GunUnit::StartIdling(bool isAttacking) {
    (void)isAttacking;
    livingState = LivingState::Idle;
    AnimSetFloat("speed", 0);
    // Gives each idle start a speed between 0.89 and 1.11, so that units side by side don't move
    // in step. It draws from CosmeticRandom, leaving the Random sequence used for attacks
    // untouched.
    AnimSetFloat("idleSpeed", 1.0f + CosmeticRandom::Current().Range(-11.0f, 11.0f) / 100.0f);
}

std::string GunUnit::GetDPS() {
    return DPS(static_cast<float>(baseDamage), static_cast<float>(damageVariant), attackSpeed);
}

std::string GunUnit::DisplayAttackDamage() const {
    return DamageRangeText(baseDamage, damageVariant);
}

} // namespace tf::game
