/*
 * Each state entry takes one draw from the match's random generator, so it advances the match's
 * sequence, unlike the cosmetic picks for idle and death clips.
 */
#include "game/rules/units/UnitAttackPicker.h"
#include "game/rules/core/DataRanges.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game {

void UnitAttackPicker::VisitFields(FieldVisitor& v) {
    v("animationType", animationType);
    v("idleAnimationsProbability", idleAnimationsProbability, ranges::kPercent);
}

void UnitAttackPicker::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger(animationType, UnitSetup::WeightedPick(idleAnimationsProbability));
}

} // namespace tf::game
