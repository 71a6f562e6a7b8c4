/*
 * Converts between screen pixels and world units and finds the main camera. The conversions go
 * through Maths, which builds a new Camera2D from the current orthographicSize, object position
 * and Screen::Size(), so a change to any of them shows in the next call and there is no cache to
 * invalidate.
 */
#include "engine/scene2d/Camera.h"

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Screen.h"

namespace tf {

TF_DEFINE_COMPONENT(Camera)

void Camera::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("orthographicSize", orthographicSize, ranges::kPositiveExtent);
    v("backgroundColor", backgroundColor);
    v("whirlEnabled", whirlEnabled);
    v("whirlAngle", whirlAngle);
    v("whirlRadius", whirlRadius);
}

float Camera::Aspect() const {
    const IntSize s = Screen::Size();
    // A height of 0 yields an aspect of 1 instead of a division by zero.
    return s.h > 0 ? static_cast<float>(s.w) / static_cast<float>(s.h) : 1.0f;
}

Camera2D Camera::Maths() const {
    Camera2D cam(orthographicSize, Screen::Size());
    if (HasGameObject()) {
        const Vec3 p = transform().position();
        cam.SetPosition({p.x, p.y});
    }
    return cam;
}

Affine2D Camera::ViewMatrix() const {
    return Maths().ViewMatrix();
}

float Camera::PixelsPerUnit() const {
    return Maths().PixelsPerUnit();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Camera2D cam = Maths();
    const float h = static_cast<float>(cam.Viewport().h);
    // Camera2D counts y downwards, so y is flipped on the way in: at height 1080, y 200 becomes
    // 880.
    const Vec2 w = cam.ScreenToWorld({screen.x, h - screen.y});
    const float z = HasGameObject() ? transform().position().z : 0.0f;
    return {w.x, w.y, z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Camera2D cam = Maths();
    const float h = static_cast<float>(cam.Viewport().h);
    const Vec2 s = cam.WorldToScreen({world.x, world.y});
    const float z = HasGameObject() ? transform().position().z : 0.0f;
    // z reverses ScreenToWorldPoint: with the camera at z -10, a screen z of 10 gives world z 0,
    // and 0 - (-10) gives 10 again.
    return {s.x, h - s.y, world.z - z};
}

void Camera::SetWhirl(float angleDegrees, float radius) {
    whirlEnabled = true;
    whirlAngle = angleDegrees;
    whirlRadius = radius;
}

Camera* Camera::Main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(const World& world) {
    for (GameObject* o : world.FindAllWithTag("MainCamera")) {
        // Unsuitable objects are passed over and do not end the search, so a later tagged camera
        // can take over from an inactive or disabled one.
        if (!o->activeInHierarchy()) continue;
        if (Camera* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

} // namespace tf
