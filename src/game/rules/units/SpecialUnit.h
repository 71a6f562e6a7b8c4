#pragma once
// SpecialUnit: the age's special unit. Attacks like a MeleeUnit, but its blow is a laser and an area blow
// (GodsWraithAOE) on every enemy unit near the explosion point: it never damages its target directly, and
// without attackEffect it deals no damage. Outside Insane it has 1000 more health; on Insane 800 more
// damage variation instead (both sides, before the AI's difficulty scaling).
#include <string>
#include <vector>

#include "game/rules/units/MeleeUnit.h"

namespace tf::game {

class SpecialUnit : public MeleeUnit {
    TF_COMPONENT(SpecialUnit, MeleeUnit)
public:
    // Difficulty boosts of the special unit.
    static constexpr int kExtraHealthBelowInsane = 1000;
    static constexpr int kExtraDamageVariantOnInsane = 800;

    Ref<GameObject> explosionEffect;     // template carrying a GodsWraithAOE
    Ref<GameObject> lazerSpawnPoint;     // the laser appears here, attached to it
    Ref<GameObject> explosionSpawnPoint; // the area blow appears here
    float lazerAngle = 45;               // degrees about the view axis
    std::vector<Clip> liftingFootSounds, droppingFootSounds;
    float spatterHeightDifference = 0;
    Ref<GameObject> preAttackSoundEffect; // the sound player of the running wind-up

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SpecialUnit>& t);

    void Start() override;
    void Attack() override;
    using Unit::Attack;
    void PrepareAttack() override;
    void OnDeath() override;
    void DeathThudStrong() override;
    void DeathThudWeak() override;
    void FrontLeftFootstep() override;
    void FrontRightFootstep() override;
    void LiftFoot() { PlaySound(liftingFootSounds); }
    void DroppingFoot() { PlaySound(droppingFootSounds); }
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void HandleWalking(Unit* friendlyInFront, float FIFDistance, float FIFStopSpace,
                       float targetDistance) override;
};

} // namespace tf::game
