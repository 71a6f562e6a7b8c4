/*
 * Ties a toggle button to the battle camera's follow flag. The camera owns the state: a tap
 * changes the camera, and Update copies the flag back to the button every frame, whoever changed
 * it.
 */
#include "game/presentation/hud/CameraFollowButton.h"

#include "engine/core/World.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/scenery/CameraManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CameraFollowButton)

void CameraFollowButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("button", button);
    v("cameraManager", cameraManager);
}

void CameraFollowButton::DeclareOperations(OpTable<CameraFollowButton>& t) {
    t.Add("OnButtonPressed", &CameraFollowButton::OnButtonPressed);
}

CameraManager* CameraFollowButton::Camera() {
    // The search is repeated on each call until a camera is found, then its result is kept.
    if (!cameraManager) cameraManager = world()->FindObjectOfType<CameraManager>();
    return cameraManager.Get();
}

void CameraFollowButton::Start() {
    if (!button) button = GetComponent<BetterToggleButton>();
}

void CameraFollowButton::Update() {
    const CameraManager* camera = Camera();
    BetterToggleButton* b = button.Get();
    // Selects only on a difference, because SetSelected sets the sprites again each time.
    if (camera && b && b->IsSelected() != camera->followFront) b->SetSelected(camera->followFront);
}

void CameraFollowButton::OnButtonPressed() {
    if (CameraManager* camera = Camera()) camera->SetFollowFront(!camera->followFront);
    // Shows the result of the tap at once instead of at the next frame's update.
    Update();
}

} // namespace tf::game
