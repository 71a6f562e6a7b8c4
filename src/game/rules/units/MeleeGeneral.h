#pragma once
// MeleeGeneral: a general's hero that fights like a MeleeUnit, but every blow goes through the general's
// special ability, turret damage may be halved, the wind-up sound may come 0.505 s late, and a ghostly side
// never gives him the ghost look. His death runs the general's death sequence.
#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/MeleeUnit.h"

namespace tf::game {

class MeleeGeneral : public MeleeUnit, public GeneralUnit {
    TF_COMPONENT(MeleeGeneral, MeleeUnit)
public:
    static constexpr float kDelayPrepareSeconds = 0.505f;

    bool delayPrepareSound = false; // the wind-up sound 0.505 s after the wind-up

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MeleeGeneral>& t);

    // research bonus x (baseDamage + variant) through the ability, on the target the attack began against.
    void Attack() override;
    using GeneralUnit::DealDamage;
    using MeleeUnit::Attack;
    using MeleeUnit::DealDamage;
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    void TakeWorldDamage(int damage, BaseSpell* senderSpell) override;
    void OnDeath() override;
    void PrepareAttack() override;
    void PlayDelayPrepare();

protected:
    Unit& AsUnit() override { return *this; }
    bool TakesGhostLook() const override { return false; }
};

} // namespace tf::game
