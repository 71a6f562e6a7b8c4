/*
 * Each entry rolls a new idle variant on the cosmetic generator, so however often units idle, the
 * match's random sequence does not move.
 */
#include "game/rules/units/UnitIdleBehavior.h"
#include "game/rules/core/DataRanges.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game {

void UnitIdleBehavior::VisitFields(FieldVisitor& v) {
    v("idleAnimationsProbability", idleAnimationsProbability, ranges::kPercent);
}

void UnitIdleBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger("idleType", UnitSetup::CosmeticPick(idleAnimationsProbability));
}

} // namespace tf::game
