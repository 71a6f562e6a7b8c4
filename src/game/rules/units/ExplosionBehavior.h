#pragma once
// ExplosionBehavior: a state hook that removes the animated object when its state is left.
#include "engine/anim/StateHook.h"

namespace tf::game {

class ExplosionBehavior : public StateHook {
public:
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
