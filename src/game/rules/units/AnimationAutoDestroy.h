#pragma once
// AnimationAutoDestroy: removes its object (or its parent's object) once the current animation state has
// played through, plus `delay` seconds. Acts once, when its object initializes.
#include "engine/core/Component.h"

namespace tf::game {

class AnimationAutoDestroy : public Component {
    TF_COMPONENT(AnimationAutoDestroy, Component)
public:
    float delay = 0;                  // seconds after the animation
    bool destroyParentObject = false; // remove the parent's object instead

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // Seconds of the current state (layer 0) of the Animator on `object` (0 without one).
    static float CurrentAnimationLength(const GameObject& object);
};

} // namespace tf::game
