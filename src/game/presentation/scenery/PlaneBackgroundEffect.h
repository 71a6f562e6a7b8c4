#pragma once
// PlaneBackgroundEffect: a plane far away in the sky. It flies its legs (DirectedAction) one after the other,
// shrinking into the distance and rocking gently between about -5 and +5 degrees, and removes itself after
// the last leg.
#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/scenery/DirectedAction.h"

namespace tf::game {

class PlaneBackgroundEffect : public Component {
    TF_COMPONENT(PlaneBackgroundEffect, Component)
public:
    std::vector<DirectedAction> actions;
    float elapsedTime = 0; // seconds into the current leg
    float DATime = 0;      // length of the current leg
    Vec3 DAVelocity;
    Vec3 DAShrinkSpeed;
    int currentAction = 0;
    bool tiltLeft = true;
    float tiltSpeed = 3; // degrees per second

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void LoadAction(int index);
};

} // namespace tf::game
