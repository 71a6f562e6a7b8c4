#include "game/rules/spells/ArrowSpellParticle.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ArrowSpellParticle)

namespace {
constexpr float kSpawnVolume = 0.3f;
constexpr float kUnitImpactVolume = 0.3f;
constexpr float kGroundImpactVolume = 0.08f;
constexpr float kLandedLifetime = 3; // seconds an arrow lies on the ground
} // namespace

void ArrowSpellParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("angleVariance", angleVariance, ranges::kAngle);
    v("landedArrowSprite", landedArrowSprite);
    v("ourAngle", ourAngle);
}

void ArrowSpellParticle::Setup(bool isAI, BaseSpell* newParentSpell) {
    WorldSpellParticle::Setup(isAI, newParentSpell);
    ourAngle = Random::Current().Range(-angleVariance, angleVariance);
    AimDown(ourAngle);
    PlaySpawnSound(kSpawnVolume);
}

void ArrowSpellParticle::OnTriggerEnter2D(Collider2D& other) {
    // A landed arrow keeps its collider while it lies there; it must not hurt a unit walking over it.
    if (!flying) return;
    GameObject& hit = other.gameObject();
    GameObject& root = hit.transform().root().gameObject();
    if (hit.layer() != gameObject().layer() && root.layer() == enemyLayer) {
        StickInObject(hit);
        HitObject(root);
    } else if (root.layer() == groundLayer) {
        HitGround(hit);
    }
}

void ArrowSpellParticle::HitObject(GameObject& objectHit) {
    PlayImpactSound(kUnitImpactVolume);
    AddRandomness();
    DamageTarget(objectHit);
    DisableCollider();
    RemovePhysicsBody();
    flying = false;
    // It stays stuck in the unit and goes with it.
}

void ArrowSpellParticle::HitGround(GameObject&) {
    PlayImpactSound(kGroundImpactVolume);
    flying = false;
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(landedArrowSprite);
    RemovePhysicsBody();
    world()->Destroy(&gameObject(), kLandedLifetime);
}

} // namespace tf::game
