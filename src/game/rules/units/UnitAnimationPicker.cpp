/*
 * Each entry into the state rolls once on the match's random generator and stores the resulting
 * index in the parameter that animationType names.
 */
#include "game/rules/units/UnitAnimationPicker.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game {

void UnitAnimationPicker::VisitFields(FieldVisitor& v) {
    v("animationType", animationType);
    v("animationProbability", animationProbability);
}

void UnitAnimationPicker::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger(animationType, UnitSetup::WeightedPick(animationProbability));
}

} // namespace tf::game
