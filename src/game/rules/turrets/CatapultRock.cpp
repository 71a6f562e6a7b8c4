#include "game/rules/turrets/CatapultRock.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CatapultRock)

namespace {
// Seconds the rock's remains stay for its particles (a shorter request made before wins).
constexpr float kRemainsLifetime = 4;
} // namespace

void CatapultRock::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("hitParticles", hitParticles);
}

void CatapultRock::Update() {
    Super::Update();
    if (flying) Spin(rotationSpeed, Time::DeltaTime());
}

void CatapultRock::PlayHitParticles() {
    if (ParticleSystem* p = hitParticles.Get()) p->Play();
}

void CatapultRock::HitObject(Transform& objectHit) {
    if (hitObject) return; // no second hit ever does anything
    Super::HitObject(objectHit);
    HideSprite();
    PlayHitParticles();
    if (effectKeepsMomentum) {
        flying = true;
        velocity = velocity / momentumDivision;
    } else {
        world()->Destroy(&gameObject(), kRemainsLifetime);
    }
}

void CatapultRock::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    PlayHitParticles();
    world()->Destroy(&gameObject(), kRemainsLifetime);
}

} // namespace tf::game
