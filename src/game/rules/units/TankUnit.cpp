/*
 * Adds an engine sound, split melee blows and a death effect to the ranged and melee unit. Walking
 * can unmute the engine, while idling and death mute it, all through MuteEngine and one cached
 * audio source.
 */
#include "game/rules/units/TankUnit.h"

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TankUnit)

void TankUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("attackEventsPerMeleeAnim", attackEventsPerMeleeAnim, ranges::kCount);
    v("meleeAESpawnPoint", meleeAESpawnPoint);
    v("deathEffect", deathEffect);
    v("deathEffectSpawnTransform", deathEffectSpawnTransform);
}

AudioSource* TankUnit::OurAudioSource() {
    // A failed search is remembered too, so it is not repeated on every call. While there is no
    // game object the flag stays false and a later call can still search.
    if (!audioLooked_ && HasGameObject()) {
        audioLooked_ = true;
        audioSource_ = gameObject().GetComponentInChildren<AudioSource>(true);
    }
    return audioSource_.Get();
}

void TankUnit::Start() {
    RangedMeleeUnit::Start();
    OurAudioSource();
}

void TankUnit::Attack(BaseUnit* target) {
    if (attackType == AttackType::Ranged) {
        RangedMeleeUnit::Attack(target);
        return;
    }
    BaseUnit* victim = currentTarget.Get();
    if (!victim) return;
    // A share of one blow per blow event; a count below 1 counts as one event.
    const int events = attackEventsPerMeleeAnim > 0 ? attackEventsPerMeleeAnim : 1;
    // With a blow of 100 and 4 events, each event deals 25. SharedDamage is evaluated again at
    // each event.
    victim->TakeDamage(SharedDamage(baseDamage, damageVariant) / static_cast<float>(events), this);
    PlaySound(meleeAttackSounds);
    GameObject* effect = meleeAttackEffect.Get();
    GameObject* at = meleeAESpawnPoint.Get();
    if (effect && at)
        World::Current()->Instantiate(*effect, at->transform().position(), at->transform().rotation(),
                                      &at->transform());
}

void TankUnit::MuteEngine(bool mute) {
    if (AudioSource* source = OurAudioSource()) source->SetMute(mute);
}

void TankUnit::StartWalking() {
    RangedMeleeUnit::StartWalking();
    GameSettings* settings = GameSettings::Instance();
    // With sound effects off or no settings, the mute state is left as it was.
    if (settings && settings->playSoundEffects) MuteEngine(false);
}

void TankUnit::StartIdling(bool isAttacking) {
    RangedMeleeUnit::StartIdling(isAttacking);
    MuteEngine(true);
}

void TankUnit::OnDeath() {
    // Calls Unit::OnDeath directly, because RangedMeleeUnit::OnDeath also plays deathSounds and
    // they would sound twice.
    Unit::OnDeath();
    MuteEngine(true);
    PlaySound(deathSounds);
    GameObject* effect = deathEffect.Get();
    GameObject* at = deathEffectSpawnTransform.Get();
    if (effect && at)
        World::Current()->Instantiate(*effect, at->transform().position(), at->transform().rotation(),
                                      &at->transform());
}

} // namespace tf::game
