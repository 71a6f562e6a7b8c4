/*
 * Flies an object through a list of timed legs and destroys it after the last one. Start loads the
 * first leg into the DA fields; Update counts elapsedTime against DATime, loads the next leg when
 * the time is up, then moves, shrinks and rocks the object with the loaded values.
 */
#include "game/presentation/scenery/PlaneBackgroundEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PlaneBackgroundEffect)

namespace {
// The rocking turns back past these angles (degrees about the depth axis, 0-360).
constexpr float kTurnLeftAbove = 10, kTurnLeftUpTo = 355;
constexpr float kTurnRightAbove = 5, kTurnRightBelow = 340;
} // namespace

void PlaneBackgroundEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("actions", actions);
    v("elapsedTime", elapsedTime);
    v("DATime", DATime);
    v("DAVelocity", DAVelocity);
    v("DAShrinkSpeed", DAShrinkSpeed);
    v("currentAction", currentAction);
    v("tiltLeft", tiltLeft);
    v("tiltSpeed", tiltSpeed, ranges::kAngularSpeed);
}

void PlaneBackgroundEffect::LoadAction(int index) {
    const DirectedAction& a = actions[static_cast<size_t>(index)];
    DATime = a.timeLength;
    DAVelocity = a.velocity;
    DAShrinkSpeed = a.shrinkSpeed;
}

void PlaneBackgroundEffect::Start() {
    currentAction = 0;
    // With no legs DATime stays as loaded, 0 by default, and the first Update then runs straight
    // into the destroy branch.
    if (!actions.empty()) LoadAction(0);
}

void PlaneBackgroundEffect::Update() {
    if (IsDestroyPending()) return;
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    if (elapsedTime >= DATime) {
        elapsedTime = 0;
        ++currentAction;
        if (currentAction >= static_cast<int>(actions.size())) {
            world()->Destroy(&gameObject());
            return;
        }
        LoadAction(currentAction);
    }
    Transform& t = transform();
    // Velocity and shrink speed are both subtracted, so a positive x velocity flies the plane
    // towards negative x.
    t.SetLocalPosition(t.localPosition() - DAVelocity * dt);
    t.SetLocalScale(t.localScale() - DAShrinkSpeed * dt);
    Vec3 angles = t.localEulerAngles();
    angles.z += (tiltLeft ? tiltSpeed : -tiltSpeed) * dt;
    t.SetLocalEulerAngles(angles);
    // Read back because the tests below expect 0-360. Rising to 5.2 clears tiltLeft; falling
    // through 0 continues at 359, and 354.9 sets it again.
    const float z = t.localEulerAngles().z;
    if (z > kTurnLeftAbove && z <= kTurnLeftUpTo)
        tiltLeft = true;
    else if (z > kTurnRightAbove && z < kTurnRightBelow)
        tiltLeft = false;
}

} // namespace tf::game
