/*
 * Brackets an attack state with two calls to the owning unit, which the first entry looks up and
 * both hooks then share.
 */
#include "game/rules/units/UnitAttackBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

void UnitAttackBehaviour::VisitFields(FieldVisitor& v) {
    v("movingAttack", movingAttack);
}

void UnitAttackBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    // The search runs once even if it finds nothing; the unit calls are then skipped.
    if (!looked_) {
        looked_ = true;
        ourUnit = animator.gameObject().GetComponentInParent<Unit>();
    }
    if (Unit* unit = ourUnit.Get()) unit->AttackAnimationStarted();
    if (!movingAttack) animator.SetFloat("speed", 0);
}

void UnitAttackBehaviour::OnStateExit(Animator&, const StateInfo&) {
    if (Unit* unit = ourUnit.Get()) unit->FinishedAttack();
}

} // namespace tf::game
