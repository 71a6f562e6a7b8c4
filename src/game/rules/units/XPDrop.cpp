/*
 * Hands the landing test to WorldDropItem::LandAtRest each frame and itself answers only trigger
 * contacts. A pick-up whose collider starts solid depends on that landing to turn it into a
 * trigger.
 */
#include "game/rules/units/XPDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/WorldDropItem.h"

namespace tf::game {

TF_DEFINE_COMPONENT(XPDrop)

void XPDrop::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourRigidBody", ourRigidBody);
    v("ourCollider", ourCollider);
    v("playerUnitLayer", playerUnitLayer);
    v("AIUnitLayer", AIUnitLayer);
    v("pickedUpEffect", pickedUpEffect);
}

void XPDrop::Awake() {
    // References already linked are kept; only missing ones are looked up on the same object.
    if (!ourRigidBody) ourRigidBody = GetComponent<Rigidbody2D>();
    if (!ourCollider) ourCollider = GetComponent<BoxCollider2D>();
}

void XPDrop::Update() {
    WorldDropItem::LandAtRest(gameObject(), ourRigidBody.Get(), ourCollider.Get());
}

void XPDrop::OnTriggerEnter2D(Collider2D& other) {
    Log::Info("Trigger hit");
    // The layer is read from the root, since the collider that touched may sit on a child of the
    // unit.
    GameObject& root = other.transform().root().gameObject();
    if (root.layer() != playerUnitLayer && root.layer() != AIUnitLayer) return;
    Log::Info("Trigger hit unit");
    BaseUnit* toucher = root.GetComponent<BaseUnit>();
    // A root without a BaseUnit or a team earns nothing, yet the item is still used up below.
    if (Team* side = toucher ? toucher->team.Get() : nullptr) side->IncreaseXP(kXPReward);
    if (const GameObject* effect = pickedUpEffect.Get())
        world()->Instantiate(*effect, transform().position(), transform().rotation());
    // Comes last because the effect above takes its place and rotation from this object.
    world()->Destroy(&gameObject());
}

} // namespace tf::game
