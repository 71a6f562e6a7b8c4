/*
 * Counts pointer presses that hit its own collider and switches the tagged HUD object on or off
 * when enough of them fall inside the time window. Update first judges the running series and then
 * looks for a new press, so the count a press leaves behind is examined on the following frame.
 */
#include "game/presentation/hud/TurnOffHUD.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/Camera.h"
#include "game/presentation/hud/WorldButton.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurnOffHUD)

void TurnOffHUD::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourCollider", ourCollider);
    v("elapsedTime", elapsedTime);
    v("maxTime", maxTime, ranges::kSeconds);
    v("taps", taps);
    v("tapsNeeded", tapsNeeded, ranges::kCount);
    v("trackingTime", trackingTime);
    v("isActive", isActive);
    v("hud", hud);
}

void TurnOffHUD::Start() {
    hud = world()->FindWithTag(kHudTag);
}

void TurnOffHUD::Update() {
    if (trackingTime) {
        elapsedTime += Time::DeltaTime();
        // The timeout is tested before the count. With maxTime 2, a fourth tap is lost if the next
        // frame brings elapsedTime to 2.
        if (elapsedTime >= maxTime) {
            trackingTime = false;
            elapsedTime = 0;
            taps = 0;
        }
        if (taps >= tapsNeeded && hud.Get()) {
            taps = 0;
            elapsedTime = 0;
            isActive = !isActive;
            hud->SetActive(isActive);
        }
    }
    if (!Input::GetMouseButtonDown(0) || !WorldButton::PointerReachesWorld()) return;
    Camera* camera = Camera::Main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!camera || !physics || !ourCollider.Get()) return;
    const Vec2 screen = Input::MousePosition();
    const Vec3 point = camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    // OverlapPoint yields a single collider, so the tap counts when that one is ours.
    if (physics->OverlapPoint(Vec2{point.x, point.y}) != ourCollider.Get()) return;
    Log::Info("Secret Button Clicked");
    trackingTime = true;
    ++taps;
}

} // namespace tf::game
