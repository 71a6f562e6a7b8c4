#pragma once
// A behaviour attached from data to a state of a controller ("SlingerAttackBehavior" on a unit's attack
// state). Each Animator gets its own copy of the controller's hooks, so a hook may keep per-unit state.
//
// Contract:
//  - OnStateEnter: the state was entered (the default state when the Animator first steps, a transition, or
//    Play()). Runs during the animation step, or inside Play().
//  - OnStateUpdate: once per animation step while the state is current (after its time advanced and its clip
//    events fired), even when the Animator's speed is 0. Not called while the world is paused.
//  - OnStateExit: the state was left, however it was left: a transition, Play(), the Animator disabled, its
//    object deactivated or destroyed, or its controller swapped. Every Enter is matched by exactly one Exit.
// Hooks may call the Animator (set parameters, Play) and send operations; they must not delete it.
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/FieldVisitor.h"

namespace tf {

class Animator;

class StateHook {
public:
    virtual ~StateHook() = default;
    // Fields loaded from the hook's entry in the state's JSON (everything but "type").
    virtual void VisitFields(FieldVisitor& v) {}
    virtual void OnStateEnter(Animator& animator, const StateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const StateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const StateInfo& state) {}

    // The registered type name (set by StateHookRegistry).
    const std::string& TypeName() const { return typeName_; }

private:
    friend class StateHookRegistry;
    std::string typeName_;
};

} // namespace tf
