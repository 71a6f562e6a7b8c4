#pragma once
// UnitIdleBehavior: a state hook that sets the int "idleType" to a weighted pick (UnitSetup) when its state
// is entered; nothing on leaving.
#include <string>
#include <vector>

#include "engine/anim/StateHook.h"

namespace tf::game {

class UnitIdleBehavior : public StateHook {
public:
    std::vector<int> idleAnimationsProbability; // weights

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
