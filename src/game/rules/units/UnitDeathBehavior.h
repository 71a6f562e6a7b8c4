#pragma once
// UnitDeathBehavior: a state hook that sets the int "deathType" to a weighted pick (UnitSetup) when its state
// is entered.
#include <string>
#include <vector>

#include "engine/anim/StateHook.h"

namespace tf::game {

class UnitDeathBehavior : public StateHook {
public:
    std::vector<int> deathAnimationsProbability; // weights

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
