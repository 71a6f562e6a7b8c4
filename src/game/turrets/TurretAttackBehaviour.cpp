/*
 * Looks the turret up on state entry and keeps it, so that leaving the state can report the
 * finished attack without another search.
 */
#include "game/turrets/TurretAttackBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/turrets/TurretUnit.h"

namespace tf::game {

void TurretAttackBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    if (!ourUnit) ourUnit = animator.GetComponent<TurretUnit>();
}

void TurretAttackBehaviour::OnStateExit(Animator&, const StateInfo&) {
    if (TurretUnit* turret = ourUnit.Get()) turret->FinishedAttack();
}

} // namespace tf::game
