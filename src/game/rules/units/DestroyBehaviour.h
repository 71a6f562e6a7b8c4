#pragma once
// DestroyBehaviour: a state hook that removes the animated object when its state is entered.
#include "engine/anim/StateHook.h"

namespace tf::game {

class DestroyBehaviour : public StateHook {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
