#pragma once
// DoorUnit: a team's base. It is hurt only by blows, projectiles and area blows (TakeDamage, no counter
// bonus, no armour), keeps its health as damage taken so that a new age raises its full health without
// healing the damage, and its fall ends the match; in generals mode the AI's base falls once, brings the
// general onto the field and stays fallen while the match goes on.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Event.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

class DoorUnit : public BaseUnit {
    TF_COMPONENT(DoorUnit, BaseUnit)
public:
    using DidTakeDamage = Event<DoorUnit* /*unit*/, int /*damage*/>;
    using DidDie = Event<DoorUnit* /*unit*/>;

    DidTakeDamage didTakeDamage;        // after every damage to the base
    DidDie didDie;                      // the base fell and the match is over
    bool isDead = false;                // set once, at the first fall
    AudioClipRef deathMusic;            // the end-of-game sound of the fall
    AudioClipRef generalEnteringBattle; // interface sound when the AI's base falls in generals mode
    std::vector<int> maxHpPerAge;       // full health per age, index 0 for the first age
    int currentHealthDeficit = 0;       // damage taken so far, 0 to MaxHealth

    void VisitFields(FieldVisitor& v) override;

    // Full health in the owning side's current age (the first age without a side).
    int MaxHealth() const;
    int CurrentHealth() const { return MaxHealth() - currentHealthDeficit; }
    bool IsDead() const { return isDead; }

    // The damage, truncated, adds to the damage taken; at full damage the base falls. Always tells
    // didTakeDamage, also after the fall.
    void TakeDamage(float damageDealt, BaseUnit* sender) override;
    // Damage without a fall (the generals' set-up): capped at MaxHealth, no number.
    void TakeDamageMisc(float damageDealt);
    // The fall: once. Generals mode and the AI's base: the general enters; otherwise the match ends.
    void Death(BaseUnit* killerUnit) override;
    // Ends the match as if the base had fallen (a general's death).
    void ForceEndGame();

private:
    void EndGame();
};

} // namespace tf::game
