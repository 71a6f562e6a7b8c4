#pragma once
// TurretAttackBehaviour: the hook on a turret's attack state. Entering the state finds the turret on the
// animated object (once); leaving it, however it is left, ends the turret's attack.
#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace tf::game {

class TurretUnit;

class TurretAttackBehaviour : public StateHook {
public:
    Ref<TurretUnit> ourUnit; // the turret this hook belongs to

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
