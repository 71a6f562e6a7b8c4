/*
 * Fits the camera to the picture once, in Start, and from then on turns scroll positions into a
 * sideways offset of the parallax object. Scrolls arrive through the scroll view's valueChanged or
 * the didScroll operation, and both end in didScroll. The camera itself is not moved after Start.
 */
#include "game/presentation/scenery/WorldMoveCameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/ScrollRect.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldMoveCameraManager)

namespace {
// The moved scenery's x for a scroll position p: p x kTravel + kOffset.
constexpr float kTravel = -70, kOffset = -25;
// Added to the picture's z, so the camera sits one unit off the picture's plane.
constexpr float kWorldMoveCameraDepth = -1;
} // namespace

void WorldMoveCameraManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameSpace", gameSpace);
    v("scrollRect", scrollRect);
    v("cameraLeft", cameraLeft);
    v("cameraRight", cameraRight);
    v("parallax", parallax);
    v("playerBaseAdjustment", playerBaseAdjustment);
    v("enemyBaseAdjustment", enemyBaseAdjustment);
    v("previousPosition", previousPosition);
    v("worldMoveSpeed", worldMoveSpeed);
}

void WorldMoveCameraManager::DeclareOperations(OpTable<WorldMoveCameraManager>& t) {
    t.Add("didScroll", [](WorldMoveCameraManager& c, const OpArg& a) { c.didScroll({a.AsFloat(), 0}); });
}

void WorldMoveCameraManager::Start() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    const SpriteRenderer* picture = gameSpace ? gameSpace->GetComponent<SpriteRenderer>() : nullptr;
    if (!camera || !picture) {
        Log::Warning(
            "WorldMoveCameraManager: no camera or picture (gameSpace); the camera stays where it is");
        return;
    }
    previousPosition = camera->transform().position();
    const Vec3 size = picture->GetBounds().size;
    // The orthographic size is half the visible height, so the picture fills the view from top to
    // bottom. It must be set before HalfWidth is read, since the visible width follows from it.
    camera->SetOrthographicSize(size.y * 0.5f);
    const Vec3 at = gameSpace->transform().position();
    const float halfWidth = camera->HalfWidth();
    // For a picture 20 wide and a half width of 8, the camera stops lie 2 units left and right of
    // the picture's centre.
    cameraLeft = at + Vec3(halfWidth - size.x / 2, 0, kWorldMoveCameraDepth);
    cameraRight = at + Vec3(size.x / 2 - halfWidth, 0, kWorldMoveCameraDepth);
    camera->transform().SetPosition(cameraLeft);
    if (ScrollRect* view = scrollRect.Get()) {
        view->valueChanged.Add(this, [this](float p) { didScroll({p, 0}); });
        view->SetNormalizedPosition(0);
    }
}

void WorldMoveCameraManager::didScroll(Vec2 scrollPosition) {
    // Position 0 puts the object at x = -25 and position 1 at x = -95; its local y and z become 0.
    if (GameObject* moved = parallax.Get())
        moved->transform().SetLocalPosition({scrollPosition.x * kTravel + kOffset, 0, 0});
}

} // namespace tf::game
