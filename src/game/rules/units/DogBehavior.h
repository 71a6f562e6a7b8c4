#pragma once
// DogBehavior: the idle variety of a dog. Entering its state picks an action (sit, scratch, lie down,
// stretch, or the rest) by chance into the int parameter named typeName, and a playback speed into the float
// "AnimationSpeed".
#include <string>

#include "engine/anim/StateHook.h"

namespace tf::game {

class DogBehavior : public StateHook {
public:
    std::string typeName = "ActionType";
    int SitChance = 40;
    int ScratchChance = 30;
    int LayDownChance = 10;
    int StretchChance = 10;
    int BegChance = 10; // carried, not used: the rest of the draws beg
    float minSpeed = 0.9f;
    float maxSpeed = 1.1f;

    // The action for a draw r (0..99): 0 sit, 1 scratch, 2 lie down, 3 stretch, 4 beg.
    int ActionFor(int r) const;

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
