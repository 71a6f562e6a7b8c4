/*
 * Restarts a play-time counter on each entry and advances it on every state update; if the first
 * entry finds no unit, the counter stays at zero.
 */
#include "game/rules/units/UnitWalkBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

void UnitWalkBehavior::VisitFields(FieldVisitor& v) {
    v("walkReset", walkReset);
    v("elapsedTime", elapsedTime);
    v("loopCount", loopCount);
}

void UnitWalkBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
    elapsedTime = 0;
    loopCount = 1;
    if (!looked_) {
        looked_ = true;
        ourUnit = animator.gameObject().GetComponentInParent<Unit>();
    }
}

void UnitWalkBehavior::OnStateUpdate(Animator&, const StateInfo&) {
    // At a walkAnimationSpeed of 1.5, a frame of 0.02 s adds 0.03.
    if (Unit* unit = ourUnit.Get()) elapsedTime += Time::DeltaTime() * unit->walkAnimationSpeed;
}

} // namespace tf::game
