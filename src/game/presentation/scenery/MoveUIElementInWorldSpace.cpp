/*
 * Start stores the followed object's local position once, and Update projects that stored point
 * through the main camera every frame. The element therefore follows camera movement but not later
 * movement of the object.
 */
#include "game/presentation/scenery/MoveUIElementInWorldSpace.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MoveUIElementInWorldSpace)

void MoveUIElementInWorldSpace::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("objectToFollow", objectToFollow);
    v("ourTransform", ourTransform);
    v("anchorPosition", anchorPosition);
}

void MoveUIElementInWorldSpace::Start() {
    if (!ourTransform) ourTransform = &gameObject();
    // With no object to follow, anchorPosition keeps the value it was loaded with.
    if (const GameObject* followed = objectToFollow.Get())
        anchorPosition = followed->transform().localPosition();
}

void MoveUIElementInWorldSpace::Update() {
    const Camera* camera = Camera::Main();
    GameObject* element = ourTransform.Get();
    if (!camera || !element) return;
    element->transform().SetPosition(camera->WorldToScreenPoint(anchorPosition));
}

} // namespace tf::game
