#pragma once
// LandedArrow: an arrow left stuck where it landed. Grows like an explosion (ExplosionAutoDestroy, with the
// reference height 9) and is removed after `lifetime` seconds. Acts once, when its object initializes.
#include "engine/core/Component.h"

namespace tf::game {

class LandedArrow : public Component {
    TF_COMPONENT(LandedArrow, Component)
public:
    float lifetime = 0;
    float sizeVariation = 0;
    bool dynamicSize = false;
    float sortingOrderChange = 0;
    float dynamicDivisor = 1; // 0 or less counts as 1

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
