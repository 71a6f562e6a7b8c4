/*
 * Links the animation to the rules: leaving the state calls FinishedAttack; without a Unit nothing
 * happens.
 */
#include "game/rules/units/SlingerAttackBehavior.h"

#include "engine/anim/Animator.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

void SlingerAttackBehavior::OnStateExit(Animator& animator, const StateInfo&) {
    if (Unit* unit = animator.gameObject().GetComponentInParent<Unit>()) unit->FinishedAttack();
}

} // namespace tf::game
