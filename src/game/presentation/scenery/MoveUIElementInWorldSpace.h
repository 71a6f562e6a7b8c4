#pragma once
// MoveUIElementInWorldSpace: keeps an interface element over a point of the battlefield: each frame the
// element goes to the screen point of its anchor (the followed object's local position at start) as the main
// camera sees it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class MoveUIElementInWorldSpace : public Component {
    TF_COMPONENT(MoveUIElementInWorldSpace, Component)
public:
    Ref<GameObject> objectToFollow;
    Ref<GameObject> ourTransform; // the element's object; this object when unset
    Vec3 anchorPosition;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

} // namespace tf::game
