#pragma once
// UnitAnimationPicker: a state hook that sets the int parameter named animationType to a weighted pick
// (UnitSetup) when its state is entered.
#include <string>
#include <vector>

#include "engine/anim/StateHook.h"

namespace tf::game {

class UnitAnimationPicker : public StateHook {
public:
    std::string animationType = "idleType"; // the int parameter set
    std::vector<int> animationProbability;  // weights

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
