/*
 * Runs a pick-up from its fall to its payout. Awake puts the item on the falling layer, and
 * FixedUpdate polls until the body has stopped, then turns it into a floating trigger. Touches
 * arrive as collisions while the collider is solid and as trigger entries afterwards; both end in
 * Touched, which pays the toucher's team and destroys the item.
 */
#include "game/rules/units/WorldDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldDropItem)

void WorldDropItem::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("dropType", dropType);
    v("increaseAmount", increaseAmount, ranges::kGold);
    v("pickedUpEffect", pickedUpEffect);
    v("pickUpSound", pickUpSound);
    v("ourRigidBody", ourRigidBody);
    v("ourCollider", ourCollider);
    v("playerUnitLayer", playerUnitLayer);
    v("AIUnitLayer", AIUnitLayer);
}

void WorldDropItem::Awake() {
    // A body already assigned is kept, whereas the collider is looked up afresh each time.
    if (!ourRigidBody) ourRigidBody = GetComponent<Rigidbody2D>();
    ourCollider = GetComponent<BoxCollider2D>();
    gameObject().SetLayer(kFallingLayer);
}

// Returns true only on the call that changes something; a missing or moving body gives false.
bool WorldDropItem::LandAtRest(GameObject& item, Rigidbody2D* body, Collider2D* collider) {
    if (!body || body->velocity() != Vec2{0, 0}) return false;
    // FixedUpdate calls this every physics step, so an item already settled must drop out here.
    if (item.layer() == kRestingLayer && body->gravityScale == 0 && (!collider || collider->isTrigger))
        return false; // already at rest
    // Gravity has to go together with the solid collider: a trigger is not held up by the ground,
    // so the item would sink through it.
    body->gravityScale = 0;
    if (collider) collider->SetTrigger(true);
    item.SetLayer(kRestingLayer);
    return true;
}

void WorldDropItem::FixedUpdate() {
    LandAtRest(gameObject(), ourRigidBody.Get(), ourCollider.Get());
}

void WorldDropItem::OnTriggerEnter2D(Collider2D& other) {
    // The layer and the unit are read from the root, since the collider touched may sit on a
    // child.
    Touched(other.transform().root());
}

void WorldDropItem::OnCollisionEnter2D(Collision2D& collision) {
    Log::Info("Detected a collision with layer: " + std::to_string(collision.layer));
    if (collision.root) Touched(*collision.root);
}

void WorldDropItem::Touched(Transform& toucherRoot) {
    const int layer = toucherRoot.gameObject().layer();
    // Ground and other objects leave the item untouched.
    if (layer != playerUnitLayer && layer != AIUnitLayer) return;
    const bool byPlayer = layer == playerUnitLayer;
    BaseUnit* toucher = toucherRoot.gameObject().GetComponent<BaseUnit>();
    Team* side = toucher ? toucher->team.Get() : nullptr;
    Vec3 at = transform().position();
    // The effect appears for either side, the sound only for the player.
    if (const GameObject* effect = pickedUpEffect.Get())
        world()->Instantiate(*effect, at, transform().rotation());
    if (byPlayer && pickUpSound) SoundCues::PlayWorldSound(pickUpSound, at);
    if (side) {
        // The player's side also sees the amount at the item (gold with its income research).
        using Kind = DamageTextRequest::Kind;
        if (dropType == DropType::XP) {
            side->IncreaseXP(increaseAmount);
            if (byPlayer) side->AskDamageText({Kind::XPIncrease, increaseAmount, at});
        } else {
            side->IncreaseGold(increaseAmount);
            if (byPlayer) {
                const UpgradeManager* research = side->upgradeManager.Get();
                const float bonus = research ? research->BonusIncome() : 1.0f;
                // Only the shown number is scaled here; IncreaseGold gets the plain amount. With a
                // bonus of 1.25, 10 gold reads 12, as the cast drops the fraction.
                side->AskDamageText(
                    {Kind::GoldIncrease, static_cast<int>(bonus * static_cast<float>(increaseAmount)), at});
            }
        }
    } else {
        Log::Warning("WorldDropItem: the unit that touched the pick-up has no team; nobody is paid");
    }
    // The item is used up even when no team was found to pay.
    world()->Destroy(&gameObject());
}

} // namespace tf::game
