/*
 * Flies a spinning rock and ends it in a particle burst. Setup rolls the spin and the throw angle
 * and launches; Update adds gravity and spin while the rock is flying; a hit or a landing runs the
 * base handling first and then Burst. The throw uses Random::Current(), the particle seeds
 * CosmeticRandom.
 */
#include "game/rules/units/RockProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(RockProjectile)

namespace {
constexpr float kRockProjectileHeadStartFrames = 3;
constexpr int kRockMinSpin = 180; // degrees per second, both ends included
constexpr int kRockMaxSpin = 509;
constexpr float kRockProjectileGravity = 1; // world units per second squared
constexpr int kMaxSeed = 1110;              // particle seeds from 0 to this, both included
constexpr float kRockProjectileRemainsLifetime = 4;
} // namespace

void RockProjectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minThrowAngle", minThrowAngle, ranges::kAngle);
    v("maxThrowAngle", maxThrowAngle, ranges::kAngle);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
    v("hitParticlesBack", hitParticlesBack);
    v("hitParticlesFront", hitParticlesFront);
}

void RockProjectile::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    // The integer Range leaves out its upper bound, hence the + 1 that makes 509 possible. The
    // spin is drawn before the angle; swapping them would change the throws a given random
    // sequence produces.
    rotationSpeed = static_cast<float>(Random::Current().Range(kRockMinSpin, kRockMaxSpin + 1));
    Launch(Random::Current().Range(minThrowAngle, maxThrowAngle), isAI, _speed,
           kRockProjectileHeadStartFrames);
}

void RockProjectile::Update() {
    Super::Update();
    // Tested after the base update, so a flight that ended there gets no further gravity or spin.
    if (!flying) return;
    float dt = Time::DeltaTime();
    ApplyGravity(kRockProjectileGravity, dt);
    Spin(rotationSpeed, dt);
}

void RockProjectile::Burst() {
    HideSprite();
    ParticleSystem* systems[] = {hitParticlesBack.Get(), hitParticlesFront.Get()};
    // Seeds are set in a pass of their own before either system plays. One that is already playing
    // keeps its seed.
    for (ParticleSystem* p : systems)
        if (p && !p->IsPlaying()) p->SetSeed(CosmeticRandom::Current().Range(0, kMaxSeed + 1));
    for (ParticleSystem* p : systems)
        if (p) p->Play();
    // Destruction is delayed because the particle systems need time to play out after the sprite
    // is hidden.
    world()->Destroy(&gameObject(), kRockProjectileRemainsLifetime);
}

void RockProjectile::HitObject(Transform& objectHit) {
    // Must come before the base call, so that a second contact neither repeats its handling nor
    // bursts again.
    if (hitObject) return;
    Super::HitObject(objectHit);
    Burst();
}

void RockProjectile::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    Burst();
}

} // namespace tf::game
