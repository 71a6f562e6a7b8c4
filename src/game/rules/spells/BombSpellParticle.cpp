/*
 * Drops a bomb at constant speed, spinning it each frame after the base update, and turns its
 * first ground contact into an explosion object. The bomb deals no damage itself: it hands its
 * enemy layer, damage and parent spell to the ExplosionDamage on that object.
 */
#include "game/rules/spells/BombSpellParticle.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/ExplosionDamage.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BombSpellParticle)

void BombSpellParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
    v("explosion", explosion);
    v("explosionHeightDifference", explosionHeightDifference, ranges::kOffset);
}

void BombSpellParticle::Start() {
    velocity = Vec3{0, -speed, 0};
}

void BombSpellParticle::Update() {
    WorldSpellParticle::Update();
    transform().Rotate(Vec3{0, 0, -rotationSpeed * Time::DeltaTime()});
}

void BombSpellParticle::OnTriggerEnter2D(Collider2D& other) {
    GameObject& hit = other.gameObject();
    // The layer is read from the root, so a child collider of the ground counts too, while a
    // touched unit is passed by.
    if (hit.transform().root().gameObject().layer() == groundLayer) HitGround(hit);
}

void BombSpellParticle::HitGround(GameObject&) {
    PlayImpactSound();
    if (const GameObject* tmpl = explosion.Get()) {
        Vec3 at = transform().position() + Vec3{0, explosionHeightDifference, 0};
        GameObject* blast = world()->Instantiate(*tmpl, at, Quat::Identity());
        if (ExplosionDamage* area = blast->GetComponent<ExplosionDamage>())
            area->Setup(enemyLayer, damage, parentSpell.Get());
        else
            Log::Error("BombSpellParticle: explosion '" + tmpl->name + "' has no ExplosionDamage");
    }
    // The object stays until the pending destroy runs, so its collider goes first and cannot touch
    // more ground.
    DisableCollider();
    flying = false;
    world()->Destroy(&gameObject());
}

} // namespace tf::game
