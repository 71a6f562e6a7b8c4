/*
 * Deals a spell explosion's damage in a single pass over the colliders inside a circle. Setup
 * supplies the target layer, damage and spell; LateUpdate then calls Explode, which filters the
 * overlaps and passes each accepted root object to HitObject.
 */
#include "game/rules/units/ExplosionDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/BaseUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ExplosionDamage)

namespace {
// The random growth of the damage per target, both ends included.
constexpr float kMinExtraDamage = 3;
constexpr float kMaxExtraDamage = 18;
} // namespace

void ExplosionDamage::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("explosionSound", explosionSound);
    v("radius", radius, ranges::kDistance);
    v("damage", damage, ranges::kDamage);
    v("enemyLayer", enemyLayer);
    v("parentSpell", parentSpell);
    v("addRandomnessDamage", addRandomnessDamage);
    v("exploded", exploded);
}

// Has to run before the first LateUpdate, since the blow reads these three values there and is not
// repeated.
void ExplosionDamage::Setup(int targetLayer, float newDamage, BaseSpell* senderSpell) {
    enemyLayer = targetLayer;
    damage = newDamage;
    parentSpell = senderSpell;
}

void ExplosionDamage::LateUpdate() {
    if (!exploded) Explode();
}

void ExplosionDamage::Explode() {
    // Set before anything else, so a direct call to Explode also keeps LateUpdate from dealing the
    // blow again.
    exploded = true;
    Vec3 at = transform().position();
    if (explosionSound) SoundCues::PlayWorldSound(explosionSound, at);
    if (PhysicsWorld* physics = PhysicsWorld::Of(*world())) {
        Transform* lastHit = nullptr;
        for (Collider2D* col : physics->OverlapCircleAll(at.xy(), radius)) {
            Transform& root = col->transform().root();
            // The layer is read from the root because a collider may sit on a child object with a
            // layer of its own.
            if (root.gameObject().layer() != enemyLayer || &root == lastHit) continue;
            HitObject(root);
            lastHit = &root;
        }
    } else {
        Log::Warning("ExplosionDamage: the world has no physics; the explosion hurts nobody");
    }
    // Removes this component only; the game object stays in the world.
    world()->Destroy(this);
}

void ExplosionDamage::HitObject(Transform& objectHit) {
    // The stored damage itself grows: from 50, draws of 5 and 10 give the first target 55 and the
    // second 65. Fractions are cut off only when the damage is passed on.
    if (addRandomnessDamage) damage += Random::Current().Range(kMinExtraDamage, kMaxExtraDamage);
    if (BaseUnit* target = objectHit.gameObject().GetComponent<BaseUnit>())
        target->TakeWorldDamage(static_cast<int>(damage), parentSpell.Get());
    else
        Log::Info("Couldn't give damage to object: " + objectHit.gameObject().name);
}

} // namespace tf::game
