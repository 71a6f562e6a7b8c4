#pragma once
// XPDrop: an older, fixed pick-up. It lands like a WorldDropItem (tested every frame, without the falling
// layer at the start) and gives the side of the first unit that touches it 1000 XP, with no number shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class BoxCollider2D;
class Rigidbody2D;
} // namespace tf

namespace tf::game {

class XPDrop : public Component {
    TF_COMPONENT(XPDrop, Component)
public:
    static constexpr int kXPReward = 1000;

    Ref<Rigidbody2D> ourRigidBody;
    Ref<BoxCollider2D> ourCollider;
    int playerUnitLayer = 8;
    int AIUnitLayer = 9;
    Ref<GameObject> pickedUpEffect; // template created where it is picked up (optional)

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace tf::game
