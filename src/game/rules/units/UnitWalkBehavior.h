#pragma once
// UnitWalkBehavior: a state hook on walk states. Counts the walk's play time (frame time x the unit's
// walkAnimationSpeed) from the moment the state is entered. Nothing reads these values.
#include "engine/anim/StateHook.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Unit;

class UnitWalkBehavior : public StateHook {
public:
    bool walkReset = false;
    Ref<Unit> ourUnit; // the Unit on the animated object (found once)
    float elapsedTime = 0;
    int loopCount = 1;

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    bool looked_ = false;
};

} // namespace tf::game
