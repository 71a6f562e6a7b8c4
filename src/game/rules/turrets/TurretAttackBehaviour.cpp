/*
 * Looks the turret up on the first entry and keeps it for the exit; an exit with no turret found
 * does nothing.
 */
#include "game/rules/turrets/TurretAttackBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

void TurretAttackBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    if (!ourUnit) ourUnit = animator.GetComponent<TurretUnit>();
}

void TurretAttackBehaviour::OnStateExit(Animator&, const StateInfo&) {
    if (TurretUnit* turret = ourUnit.Get()) turret->FinishedAttack();
}

} // namespace tf::game
