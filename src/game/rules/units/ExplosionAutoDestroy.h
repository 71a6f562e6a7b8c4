#pragma once
// ExplosionAutoDestroy: an explosion that grows by a random amount, and when dynamicSize is set grows more
// the lower it bursts ((10 - y) / dynamicDivisor) and draws in front (sorting order 5) from the height
// sortingOrderChange up; it may be flipped at random, and is removed once its current animation has played
// through, plus `delay` seconds. Acts once, when its object initializes.
#include "engine/core/Component.h"

namespace tf::game {

class ExplosionAutoDestroy : public Component {
    TF_COMPONENT(ExplosionAutoDestroy, Component)
public:
    // Sorting order of effects high enough above the ground.
    static constexpr int kHighSortingOrder = 5;

    float delay = 0;
    float sizeVariation = 0;
    bool dynamicSize = false;
    float dynamicDivisor = 1; // 0 or less counts as 1
    float sortingOrderChange = 0;
    bool flippable = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // The growth of a burst at height y with its random part s (shared with LandedArrow, whose ground is at
    // `groundHeight` 9 instead of 10). Also sets the sorting order of the object's renderer.
    static float DynamicGrowth(GameObject& object, float s, bool dynamicSize, float dynamicDivisor,
                               float sortingOrderChange, float groundHeight);
};

} // namespace tf::game
