#pragma once
// WorldDropItem: a pick-up dropped by the WorldItemDropper. It falls as a solid body on layer 18; once its
// body has come to rest it turns into a trigger without gravity on layer 0. The first unit of either side
// that touches it pays that side (XP or gold) and removes it; only the player's side sees a number and hears
// the sound.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace tf {
class BoxCollider2D;
class Rigidbody2D;
} // namespace tf

namespace tf::game {

class Team;

class WorldDropItem : public Component {
    TF_COMPONENT(WorldDropItem, Component)
public:
    enum class DropType : int { XP = 0, Gold = 1 };

    static constexpr int kFallingLayer = 18;
    static constexpr int kRestingLayer = 0;

    DropType dropType = DropType::XP;
    int increaseAmount = 0;
    Ref<GameObject> pickedUpEffect; // template created where the item is picked up (optional)
    AudioClipRef pickUpSound;       // optional; only for the player's units
    Ref<Rigidbody2D> ourRigidBody;
    Ref<BoxCollider2D> ourCollider;
    int playerUnitLayer = 8;
    int AIUnitLayer = 9;

    void VisitFields(FieldVisitor& v) override;

    // Finds its body (unless linked) and box collider and goes on the falling layer.
    void Awake() override;
    // The landing test, each physics step.
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collision2D& collision) override;

    // The landing rule the pick-ups share: a body whose velocity is exactly zero loses its gravity, its
    // collider becomes a trigger and the object moves to the resting layer. Answers whether it landed now.
    static bool LandAtRest(GameObject& item, Rigidbody2D* body, Collider2D* collider);

private:
    void Touched(Transform& toucherRoot);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::WorldDropItem::DropType, {"XP", 0}, {"Gold", 1})
