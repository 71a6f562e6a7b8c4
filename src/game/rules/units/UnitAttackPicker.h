#pragma once
// UnitAttackPicker: a state hook that sets the int parameter named animationType to a weighted pick
// (UnitSetup) of its weights when its state is entered.
#include <string>
#include <vector>

#include "engine/anim/StateHook.h"

namespace tf::game {

class UnitAttackPicker : public StateHook {
public:
    std::string animationType = "idleType";     // the int parameter set
    std::vector<int> idleAnimationsProbability; // weights

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
