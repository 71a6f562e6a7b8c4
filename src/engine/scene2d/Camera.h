#pragma once
// Camera: an orthographic view of the world from its object's position (z ignored). Screen points are pixels
// from the bottom-left with y up, as tf::Input reports them; the aspect comes from the render target
// (Screen::Size()). Camera::Main() is the active camera whose object is tagged "MainCamera".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera2D.h"

namespace tf {

class World;

class Camera : public Component {
    TF_COMPONENT(Camera, Component)
public:
    // Half the visible height, in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Twirl of the whole picture ("trippy camera"); drawn only while whirlEnabled and the angle is not 0.
    bool whirlEnabled = false;
    float whirlAngle = 0.0f;  // degrees at the centre; positive turns clockwise on screen
    float whirlRadius = 0.5f; // fraction of the screen height

    void VisitFields(FieldVisitor& v) override;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    // Width over height of the render target.
    float Aspect() const;
    // Half the visible width in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }

    // Screen pixels (y up) -> world; z of the result is the camera's z plus screen.z (as for a 3D camera
    // looking down +z). Without a render target size the screen is Screen::Size().
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World -> screen pixels (y up); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Pixels per world unit on screen.
    float PixelsPerUnit() const;

    // The renderer's maths for this camera now (viewport = Screen::Size(), y-down pixels).
    Camera2D Maths() const;
    // World -> y-down screen pixels, for SpriteBatch.
    Affine2D ViewMatrix() const;

    void SetWhirl(float angleDegrees, float radius);
    void ClearWhirl() { whirlEnabled = false; }
    bool WhirlActive() const { return whirlEnabled && whirlAngle != 0.0f; }

    // The active, enabled camera on the first active object tagged "MainCamera" in the current World
    // (null when there is none).
    static Camera* Main();
    static Camera* Main(const World& world);
};

} // namespace tf
