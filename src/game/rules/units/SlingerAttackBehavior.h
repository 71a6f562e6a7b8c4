#pragma once
// SlingerAttackBehavior: the state hook of a slinger's attack state: leaving it ends the unit's attack
// (FinishedAttack of the Unit on the animated object, looked up each time).
#include "engine/anim/StateHook.h"

namespace tf::game {

class SlingerAttackBehavior : public StateHook {
public:
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
