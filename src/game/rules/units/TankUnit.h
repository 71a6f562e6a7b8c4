#pragma once
// TankUnit: a RangedMeleeUnit with an engine sound that runs while it drives, several blow events per melee
// animation sharing one blow's damage, a melee effect and a death effect. No wind-up.
#include "game/rules/units/RangedMeleeUnit.h"

namespace tf {
class AudioSource;
}

namespace tf::game {

class TankUnit : public RangedMeleeUnit {
    TF_COMPONENT(TankUnit, RangedMeleeUnit)
public:
    int attackEventsPerMeleeAnim = 1; // blow events of one melee animation; each deals its share
    Ref<GameObject> meleeAESpawnPoint;
    Ref<GameObject> deathEffect;
    Ref<GameObject> deathEffectSpawnTransform;

    void VisitFields(FieldVisitor& v) override;

    // The unit's engine sound source (looked up on first use).
    AudioSource* OurAudioSource();

    void Start() override;
    void Attack(BaseUnit* target) override;
    using Unit::Attack;
    void PrepareAttack() override {}
    void StartWalking() override;
    void StartIdling(bool isAttacking) override;
    void OnDeath() override;

private:
    void MuteEngine(bool mute);
    Ref<AudioSource> audioSource_;
    bool audioLooked_ = false;
};

} // namespace tf::game
