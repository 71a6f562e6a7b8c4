/*
 * Collects the colliders in a circle around the object once and sorts them into enemy units, known
 * by their root's layer, and bases, known by the collider's own layer. The creator must call Setup
 * before the first LateUpdate, which reads the layer, damage and sender and then removes the
 * component. Units and bases each have their own damage rule.
 */
#include "game/rules/spells/GodsWraithAOE.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GodsWraithAOE)

void GodsWraithAOE::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("explosionSound", explosionSound);
    v("radius", radius, ranges::kDistance);
    v("damage", damage, ranges::kDamage);
    v("enemyLayer", enemyLayer);
    v("sender", sender);
    v("baseLayer", baseLayer);
    v("isVoltonator", isVoltonator);
}

void GodsWraithAOE::Setup(int targetLayer, float newDamage, BaseUnit* senderUnit, bool isVolt) {
    enemyLayer = targetLayer;
    damage = newDamage;
    sender = senderUnit;
    isVoltonator = isVolt;
}

void GodsWraithAOE::LateUpdate() {
    if (done_) return;
    // Set before any damage is dealt, so that neither a call made during the blow nor a later
    // frame before the removal can land it again.
    done_ = true;
    Vec3 at = transform().position();
    if (explosionSound) SoundCues::PlayWorldSound(explosionSound, at);
    PhysicsWorld* physics = PhysicsWorld::Of(*world());
    if (!physics) {
        Log::Error("GodsWraithAOE: no physics world; the blow hits nothing");
    } else {
        // Hold the roots as handles: a blow may kill what it hits.
        std::vector<Collider2D*> found = physics->OverlapCircleAll(at.xy(), radius);
        std::vector<Ref<Collider2D>> colliders(found.begin(), found.end());
        const GameObject* lastRoot = nullptr;
        for (const Ref<Collider2D>& ref : colliders) {
            Collider2D* c = ref.Get();
            // An earlier hit in this loop may have removed the collider; its handle then gives
            // null.
            if (!c) continue;
            GameObject& root = c->transform().root().gameObject();
            // Colliders of one unit that follow each other in the list make a single hit.
            if (root.layer() == enemyLayer && &root != lastRoot) {
                lastRoot = &root;
                HitObject(root);
            } else if (c->gameObject().layer() == baseLayer) {
                // The collider's own object is passed here, not its root, so a base needs its
                // BaseUnit on the object that carries the collider.
                HitBase(c->gameObject());
            }
        }
    }
    world()->Destroy(this);
}

void GodsWraithAOE::HitObject(GameObject& objectHit) {
    BaseUnit* unit = objectHit.GetComponent<BaseUnit>();
    if (!unit) {
        Log::Info("Couldn't give damage to object: " + objectHit.name);
        return;
    }
    // The volt factor is this unit's alone: the next unit of the blow takes the blow's own damage.
    float d = damage;
    // Working on a local copy keeps the factor from piling up. Damage 45 becomes 112.5 for a
    // Special unit and is cut to 112; other units take 45.
    if (isVoltonator && unit->ourUnitType == GlobalVariables::UnitType::Special) d *= kVoltSpecialFactor;
    unit->TakeDamage(static_cast<float>(static_cast<int>(d)), sender.Get());
}

void GodsWraithAOE::HitBase(GameObject& objectHit) {
    BaseUnit* base = objectHit.GetComponent<BaseUnit>();
    if (!base) {
        Log::Info("Couldn't give damage to object: " + objectHit.name);
        return;
    }
    // A blow never hurts the base of its own side: the side whose enemies are on enemyLayer.
    const bool blowIsAIs = enemyLayer == BaseUnit::kPlayerUnitLayer;
    if (base->isAI() == blowIsAIs) return;
    float d = damage;
    // On Insane, bases of both sides take half: 45 becomes 22.5 and is cut to 22.
    if (GlobalVariables::ourDifficulty == GlobalVariables::Difficulty::Insane) d /= 2;
    base->TakeDamage(static_cast<float>(static_cast<int>(d)), sender.Get());
}

} // namespace tf::game
