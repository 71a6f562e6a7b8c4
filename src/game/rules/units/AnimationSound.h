#pragma once
// AnimationSound: a state hook that plays its clip as a world sound at the animated object when its state is
// entered.
#include "engine/anim/StateHook.h"
#include "engine/audiocomp/AudioClipRef.h"

namespace tf::game {

class AnimationSound : public StateHook {
public:
    AudioClipRef clip;

    void VisitFields(FieldVisitor& v) override;
    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

} // namespace tf::game
