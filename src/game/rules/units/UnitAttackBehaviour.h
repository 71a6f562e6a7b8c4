#pragma once
// UnitAttackBehaviour: the state hook of a unit's attack states. Entering tells the unit its attack animation
// started and, unless the attack may be made on the move (movingAttack), stops the walk animation (float
// "speed" = 0); leaving tells the unit its attack is over (FinishedAttack), so that the next one may start.
#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Unit;

class UnitAttackBehaviour : public StateHook {
public:
    bool movingAttack = false;
    Ref<Unit> ourUnit; // the Unit on the animated object (found once)

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    bool looked_ = false;
};

} // namespace tf::game
