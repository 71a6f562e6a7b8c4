#pragma once
// TrippyCamera: swings the camera's whirl back and forth. The whirl turns towards a random angle on one side,
// eases past it as its speed runs down at 3 degrees per second per second, then swings to a random angle on
// the other side, and so on.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace tf {
class Camera;
}

namespace tf::game {

class TrippyCamera : public Component {
    TF_COMPONENT(TrippyCamera, Component)
public:
    enum class State : int { In = 0, Out = 1 };

    float minAngle = -10; // degrees; the furthest negative swing
    float maxAngle = 10;  // degrees; the furthest positive swing
    float minSpeed = 1;   // degrees per second
    float maxSpeed = 3;
    State state = State::In;
    float nextAngle = 0;
    float moveSpeed = 0;
    Ref<Camera> vortex; // the camera whose whirl swings; this object's own when unset
    Vec2 centerSpeed;   // not read

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::TrippyCamera::State, {"In", 0}, {"Out", 1})
