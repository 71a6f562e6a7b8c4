/*
 * Turns a camera's whirl between random angles. Start draws the first target and speed; Update
 * turns in the direction given by state, brakes once the target is reached, and when the speed is
 * used up draws a target on the other side, flips state and draws a new speed.
 */
#include "game/presentation/scenery/TrippyCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "game/rules/core/CosmeticRandom.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TrippyCamera)

namespace {
constexpr float kSlowDownPerSecond = 3;
constexpr float kSmallestSwing = 1; // degrees on either side of straight
} // namespace

void TrippyCamera::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minAngle", minAngle);
    v("maxAngle", maxAngle);
    v("minSpeed", minSpeed);
    v("maxSpeed", maxSpeed);
    v("state", state);
    v("nextAngle", nextAngle);
    v("moveSpeed", moveSpeed);
    v("vortex", vortex);
    v("centerSpeed", centerSpeed);
}

void TrippyCamera::Start() {
    if (!vortex) vortex = GetComponent<Camera>();
    Random& random = CosmeticRandom::Current();
    nextAngle = random.Range(kSmallestSwing, maxAngle);
    moveSpeed = random.Range(minSpeed, maxSpeed);
}

void TrippyCamera::Update() {
    Camera* camera = vortex.Get();
    if (!camera) return;
    const float dt = Time::DeltaTime();
    float angle = camera->whirlAngle;
    angle += (state == State::In ? moveSpeed : -moveSpeed) * dt;
    // The radius is passed back unchanged, so only the angle moves.
    camera->SetWhirl(angle, camera->whirlRadius);
    const bool reached = state == State::In ? angle >= nextAngle : angle <= nextAngle;
    if (!reached) return;
    // Braking starts only past the target: a speed of 3 lasts about one second more and carries
    // the whirl roughly 1.5 degrees beyond it.
    moveSpeed -= kSlowDownPerSecond * dt;
    if (moveSpeed > 0) return;
    Random& random = CosmeticRandom::Current();
    if (state == State::In) {
        // The upper end is -1, so the target lies on the negative side, where State::Out is
        // heading.
        nextAngle = random.Range(minAngle, -kSmallestSwing);
        state = State::Out;
    } else {
        nextAngle = random.Range(kSmallestSwing, maxAngle);
        state = State::In;
    }
    moveSpeed = random.Range(minSpeed, maxSpeed);
}

} // namespace tf::game
