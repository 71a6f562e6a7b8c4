#include "game/rules/units/UnitIdleBehavior.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/UnitSetup.h"

namespace tf::game {

void UnitIdleBehavior::VisitFields(FieldVisitor& v) {
    v("idleAnimationsProbability", idleAnimationsProbability);
}

void UnitIdleBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger("idleType", UnitSetup::CosmeticPick(idleAnimationsProbability));
}

} // namespace tf::game
