#pragma once
// AnimationRandomizerAndAutoDestroy: a short-lived effect that grows by a random amount (0..sizeVariation on
// every axis), optionally turns to a random angle about the view axis, and is removed once its current
// animation has played through, plus `delay` seconds. Acts once, when its object initializes.
#include "engine/core/Component.h"

namespace tf::game {

class AnimationRandomizerAndAutoDestroy : public Component {
    TF_COMPONENT(AnimationRandomizerAndAutoDestroy, Component)
public:
    float delay = 0;
    float sizeVariation = 0;
    bool randomizeRotation = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
