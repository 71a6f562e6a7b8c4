#pragma once
// AnimationProbability: a data holder (a percentage) with no behaviour.
#include "engine/core/Component.h"

namespace tf::game {

class AnimationProbability : public Component {
    TF_COMPONENT(AnimationProbability, Component)
public:
    float percent = 0;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("percent", percent);
    }
};

} // namespace tf::game
