/*
 * Rolls the death clip on the cosmetic generator, so the match's sequence does not advance;
 * UnitSetup writes the same deathType parameter on its own entry.
 */
#include "game/rules/units/UnitDeathBehavior.h"
#include "game/rules/core/DataRanges.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game {

void UnitDeathBehavior::VisitFields(FieldVisitor& v) {
    v("deathAnimationsProbability", deathAnimationsProbability, ranges::kPercent);
}

void UnitDeathBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger("deathType", UnitSetup::CosmeticPick(deathAnimationsProbability));
}

} // namespace tf::game
