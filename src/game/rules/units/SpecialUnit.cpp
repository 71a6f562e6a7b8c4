/*
 * Adapts the melee unit to a heavy unit that hurts through an area blow. Start changes the stats
 * by difficulty before the base initialization, PrepareAttack keeps the wind-up's sound player so
 * that OnDeath can silence it, and Attack creates the laser and then the blast that carries the
 * damage. Walking is overridden only for the case of a friend close in front.
 */
#include "game/rules/units/SpecialUnit.h"

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/GodsWraithAOE.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpecialUnit)

void SpecialUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("explosionEffect", explosionEffect);
    v("lazerSpawnPoint", lazerSpawnPoint);
    v("explosionSpawnPoint", explosionSpawnPoint);
    v("lazerAngle", lazerAngle, ranges::kAngle);
    v("liftingFootSounds", liftingFootSounds);
    v("droppingFootSounds", droppingFootSounds);
    v("spatterHeightDifference", spatterHeightDifference, ranges::kDistance);
    v("preAttackSoundEffect", preAttackSoundEffect);
}

void SpecialUnit::DeclareOperations(OpTable<SpecialUnit>& t) {
    t.Add("LiftFoot", &SpecialUnit::LiftFoot);
    t.Add("DroppingFoot", &SpecialUnit::DroppingFoot);
}

void SpecialUnit::Start() {
    // The boosts come before MeleeUnit::Start so that the base initialization already sees them.
    // Below Insane, a startingHealth of 5000 becomes 6000, and SaturatingAdd keeps a very large
    // value from overflowing; on Insane, a damageVariant of 200 becomes 1000 and the health stays
    // as it is.
    if (GlobalVariables::GameDifficulty() != GlobalVariables::Difficulty::Insane)
        startingHealth = SaturatingAdd(startingHealth, kExtraHealthBelowInsane);
    else
        damageVariant += kExtraDamageVariantOnInsane;
    MeleeUnit::Start();
}

void SpecialUnit::Attack() {
    // The target only decides whether the blow happens at all; it is not passed on to the blast.
    if (!currentTarget) return;
    const float damage = SharedDamage(baseDamage, damageVariant);
    PlaySound(meleeAttackSounds);
    GameObject* laser = attackEffect.Get();
    // The laser template gates everything below, including the blast, although the sound has
    // already played. A missing lazerSpawnPoint, by contrast, skips only the laser.
    if (!laser) return;
    World* world = World::Current();
    if (GameObject* at = lazerSpawnPoint.Get())
        world->Instantiate(*laser, at->transform().position(), Quat::Euler(0, 0, lazerAngle),
                           &at->transform());
    GameObject* blastTemplate = explosionEffect.Get();
    GameObject* blastAt = explosionSpawnPoint.Get();
    if (!blastTemplate || !blastAt) return;
    GameObject* blast =
        world->Instantiate(*blastTemplate, blastAt->transform().position(), transform().rotation());
    // Setup hands over the layer of the opposing units, the damage computed above and this unit as
    // the source. Without the component the blast is only visual as far as this method goes.
    if (GodsWraithAOE* aoe = blast->GetComponent<GodsWraithAOE>())
        aoe->Setup(EnemyUnitLayer(isAI()), damage, this, false);
}

void SpecialUnit::PrepareAttack() {
    preAttackSoundEffect = PlayAndReturnSound(preMeleeAttackSounds);
}

void SpecialUnit::OnDeath() {
    Unit::OnDeath();
    PlaySound(deathSounds);
    // The wind-up may still be sounding when the unit dies. It is muted through the reference kept
    // by PrepareAttack, and nothing happens if that object is already gone.
    if (GameObject* windUp = preAttackSoundEffect.Get())
        if (AudioSource* source = windUp->GetComponent<AudioSource>()) source->SetMute(true);
}

void SpecialUnit::DeathThudStrong() {
    // Only the type Special shakes the screen; a unit of another type that uses this class just
    // plays the sound.
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(0.3f, 0.23f);
    PlaySound(heavyDeathThudSounds);
}

void SpecialUnit::DeathThudWeak() {
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(0.3f, 0.11f);
    PlaySound(lightDeathThudSounds);
}

void SpecialUnit::FrontLeftFootstep() {
    Unit::FrontLeftFootstep();
    // Footsteps reuse the light thud sounds but, unlike DeathThudWeak, never shake the screen.
    PlaySound(lightDeathThudSounds);
}

void SpecialUnit::FrontRightFootstep() {
    Unit::FrontRightFootstep();
    PlaySound(lightDeathThudSounds);
}

void SpecialUnit::TakeDamage(float damageDealt, BaseUnit* sender) {
    Unit::TakeDamage(damageDealt, sender);
    SpawnHitReaction(damageEffects, transform().position() + Vec3{0, spatterHeightDifference, 0});
}

void SpecialUnit::HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                                float targetDistance) {
    // friendlyInFront is used without a null check, so a distance in this range must come with a
    // valid friend. At 0 or below, or beyond the stop space, the base method decides.
    if (FIFDistance > 0 && FIFDistance <= FIFStopSpace) {
        // Bumping into the friend in front: slow down to a slower friend, never back to its own speeds.
        if (livingState == LivingState::Walking) {
            StartIdling(false);
            // Both speeds are copied together so that the animation keeps matching the movement. A
            // unit with walkSpeed 2 behind a friend with 1.5 drops to 1.5, and stays there if it
            // later meets one with 3.
            if (friendlyInFront->walkSpeed < walkSpeed) {
                walkSpeed = friendlyInFront->walkSpeed;
                walkAnimationSpeed = friendlyInFront->walkAnimationSpeed;
            }
        }
        return;
    }
    MeleeUnit::HandleWalking(friendlyInFront, FIFDistance, FIFStopSpace, targetDistance);
}

} // namespace tf::game
