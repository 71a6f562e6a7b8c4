/*
 * Gives the hero its own attack, damage intake, walking and death on top of the melee unit and the
 * shared general behaviour. PrepareAttack starts the wind-up sound and keeps its object, Attack
 * spawns the laser and the explosion, and OnDeath mutes whatever wind-up is still held. Several
 * overrides call Unit directly and so bypass MeleeUnit's version, while walking and world damage
 * do go through MeleeUnit.
 */
#include "game/rules/units/VoltGeneral.h"

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/GodsWraithAOE.h"

namespace tf::game {

TF_DEFINE_COMPONENT(VoltGeneral)

void VoltGeneral::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("explosionEffect", explosionEffect);
    v("lazerSpawnPoint", lazerSpawnPoint);
    v("explosionSpawnPoint", explosionSpawnPoint);
    v("lazerAngle", lazerAngle, ranges::kAngle);
    v("liftingFootSounds", liftingFootSounds);
    v("droppingFootSounds", droppingFootSounds);
    v("spatterHeightDifference", spatterHeightDifference, ranges::kDistance);
    v("preAttackSoundEffect", preAttackSoundEffect);
    // GeneralUnit is a second base outside the Super chain, so its fields have to be visited
    // explicitly.
    VisitGeneralFields(v);
}

void VoltGeneral::DeclareOperations(OpTable<VoltGeneral>& t) {
    DeclareGeneralOperations(t);
    t.Add("LiftFoot", &VoltGeneral::LiftFoot);
    t.Add("DroppingFoot", &VoltGeneral::DroppingFoot);
}

void VoltGeneral::Attack() {
    PlaySound(meleeAttackSounds);
    const GameObject* laser = attackEffect.Get();
    // No laser template ends the whole attack: the sound has played, but the explosion is not
    // spawned either.
    if (!laser) return;
    World* world = World::Current();
    // The turn is applied after the spawn point's own rotation, so it is relative to that point:
    // the default 45 tilts the laser by -45 degrees. Without a spawn point the laser is left out
    // and the explosion still follows.
    if (GameObject* at = lazerSpawnPoint.Get())
        world->Instantiate(*laser, at->transform().position(),
                           at->transform().rotation() * Quat::Euler(0, 0, -lazerAngle), &at->transform());
    const GameObject* explosion = explosionEffect.Get();
    const GameObject* blastAt = explosionSpawnPoint.Get();
    if (!explosion) return;
    // Falls back to the hero's own position when no explosion point is set.
    const Vec3 where = blastAt ? blastAt->transform().position() : transform().position();
    GameObject* blast = world->Instantiate(*explosion, where, transform().rotation());
    // The explosion does the damage: it is aimed at the layer of this side's enemies and names the
    // hero as its source. The last argument is the volt flag.
    if (GodsWraithAOE* aoe = blast->GetComponentInChildren<GodsWraithAOE>(true))
        aoe->Setup(EnemyUnitLayer(isAI()), SharedDamage(baseDamage, damageVariant), this, true);
}

// friendlyInFront is used unchecked in the stopping branch, so a caller passing a positive
// FIFDistance within FIFStopSpace must also pass the friend.
void VoltGeneral::HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                                float targetDistance) {
    // Stopped behind a friend: a slower friend's speed is taken, and kept while any friend stands in front.
    if (FIFDistance > 0 && FIFDistance <= FIFStopSpace) {
        if (livingState == LivingState::Walking) {
            StartIdling(false);
            // Walk and animation speed are taken together so the legs match the pace: at speed 2
            // behind a friend at 1.5 the hero drops to 1.5, behind one at 3 it stays at 2.
            if (friendlyInFront->walkSpeed < walkSpeed) {
                walkSpeed = friendlyInFront->walkSpeed;
                walkAnimationSpeed = friendlyInFront->walkAnimationSpeed;
            }
        }
        return;
    }
    MeleeUnit::HandleWalking(friendlyInFront, FIFDistance, FIFStopSpace, targetDistance);
}

void VoltGeneral::TakeDamage(float damageDealt, BaseUnit* sender) {
    // The reduction comes first, so Unit only ever sees the lowered damage.
    Unit::TakeDamage(TurretDamageTaken(damageDealt, sender, true), sender);
    SpawnHitReaction(damageEffects, transform().position() + Vec3{0, spatterHeightDifference, 0});
}

void VoltGeneral::TakeWorldDamage(int damage, BaseSpell* senderSpell) {
    MeleeUnit::TakeWorldDamage(WorldDamageTaken(damage), senderSpell);
}

void VoltGeneral::PrepareAttack() {
    Unit::PrepareAttack();
    preAttackSoundEffect = PlayAndReturnSound(preMeleeAttackSounds);
}

void VoltGeneral::OnDeath() {
    Unit::OnDeath();
    RunDeathSequence();
    PlaySound(deathSounds);
    // The sound object may be gone by now, or no attack was ever prepared; either way there is
    // nothing to mute.
    if (GameObject* sound = preAttackSoundEffect.Get())
        if (AudioSource* source = sound->GetComponentInChildren<AudioSource>(true)) source->SetMute(true);
}

void VoltGeneral::DeathThudStrong() {
    // Only a Special hero with a team shakes the screen; the sound plays regardless.
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(kThudSeconds, kStrongThudMagnitude);
    PlaySound(heavyDeathThudSounds);
}

void VoltGeneral::DeathThudWeak() {
    if (ourUnitType == UnitType::Special)
        if (Team* t = team.Get()) t->ShakeScreen(kThudSeconds, kWeakThudMagnitude);
    PlaySound(lightDeathThudSounds);
}

// Footsteps add the light thud sound to the step Unit already performs.
void VoltGeneral::FrontLeftFootstep() {
    Unit::FrontLeftFootstep();
    PlaySound(lightDeathThudSounds);
}

void VoltGeneral::FrontRightFootstep() {
    Unit::FrontRightFootstep();
    PlaySound(lightDeathThudSounds);
}

} // namespace tf::game
