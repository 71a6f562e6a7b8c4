#pragma once
// TankGeneral: a general's hero that fights like a TankUnit (ranged fire, melee blows, engine sound), whose
// melee blows go through the general's special ability. Its death runs the general's death sequence.
#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/TankUnit.h"

namespace tf::game {

class TankGeneral : public TankUnit, public GeneralUnit {
    TF_COMPONENT(TankGeneral, TankUnit)
public:
    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TankGeneral>& t);

    // Ranged: as TankUnit. Melee: the tank's share of a blow (research bonus x (baseDamage + variant) /
    // attackEventsPerMeleeAnim) through the ability, with the tank's sound and melee effect.
    void Attack(BaseUnit* target) override;
    using GeneralUnit::DealDamage;
    using TankUnit::Attack;
    using TankUnit::DealDamage;
    void TakeWorldDamage(int damage, BaseSpell* senderSpell) override;
    void OnDeath() override;

protected:
    Unit& AsUnit() override { return *this; }
};

} // namespace tf::game
