#pragma once
// VoltGeneral: the Voltornator's hero. Walks and starts its attacks like a MeleeUnit, but its blow is a laser
// and an area explosion (GodsWraithAOE with the volt flag) instead of a direct hit; turret damage is always
// halved; a slower friend in front slows it for as long as any friend stands in front. Its death runs the
// general's death sequence and silences its last wind-up sound.
#include <vector>

#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/MeleeUnit.h"

namespace tf::game {

class VoltGeneral : public MeleeUnit, public GeneralUnit {
    TF_COMPONENT(VoltGeneral, MeleeUnit)
public:
    // The death thuds' screen shakes of a Special hero (seconds, magnitude).
    static constexpr float kThudSeconds = 0.3f;
    static constexpr float kStrongThudMagnitude = 0.23f;
    static constexpr float kWeakThudMagnitude = 0.11f;

    Ref<GameObject> explosionEffect;     // template carrying GodsWraithAOE
    Ref<GameObject> lazerSpawnPoint;     // where the laser (attackEffect) appears, attached to it
    Ref<GameObject> explosionSpawnPoint; // where the explosion appears
    float lazerAngle = 45;               // the laser turns -lazerAngle degrees about the depth axis
    std::vector<Clip> liftingFootSounds, droppingFootSounds;
    float spatterHeightDifference = 0;    // hit reactions appear this far above the feet
    Ref<GameObject> preAttackSoundEffect; // the sound object of the last wind-up sound

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<VoltGeneral>& t);

    void Attack() override;
    using GeneralUnit::DealDamage;
    using MeleeUnit::Attack;
    using MeleeUnit::DealDamage;
    void HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                       float targetDistance) override;
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void TakeWorldDamage(int damage, BaseSpell* senderSpell) override;
    void PrepareAttack() override;
    void OnDeath() override;
    void DeathThudStrong() override;
    void DeathThudWeak() override;
    void FrontLeftFootstep() override;
    void FrontRightFootstep() override;
    void LiftFoot() { PlaySound(liftingFootSounds); }
    void DroppingFoot() { PlaySound(droppingFootSounds); }

protected:
    Unit& AsUnit() override { return *this; }
};

} // namespace tf::game
