/*
 * Carries a grenade from throw to removal on top of Projectile's flight and hit handling. Setup
 * launches it, Update bends its path while it flies, and either hit method hides it and schedules
 * its destruction.
 */
#include "game/rules/units/Grenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Grenade)

namespace {
constexpr float kGrenadeHeadStartFrames = 3;
constexpr int kMinAngle = 95; // degrees, both ends included
constexpr int kMaxAngle = 107;
constexpr float kGrenadeGravity = 1; // world units per second squared
constexpr float kGrenadeRemainsLifetime = 4;
} // namespace

void Grenade::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("explosionEffect", explosionEffect);
}

void Grenade::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    // The integer Range leaves out its upper bound, so the + 1 makes 107 possible: 13 whole angles
    // in all.
    Launch(static_cast<float>(Random::Current().Range(kMinAngle, kMaxAngle + 1)), isAI, _speed,
           kGrenadeHeadStartFrames);
}

void Grenade::Update() {
    Super::Update();
    // Gravity stops with the flight; otherwise a grenade waiting for removal would go on gathering
    // fall.
    if (flying) ApplyGravity(kGrenadeGravity, Time::DeltaTime());
}

void Grenade::HitObject(Transform& objectHit) {
    // Tested before the base call, so a further contact causes no second hit, explosion or
    // scheduled removal.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    if (const GameObject* e = explosionEffect.Get())
        world()->Instantiate(*e, transform().position(), Quat::Identity());
    world()->Destroy(&gameObject(), kGrenadeRemainsLifetime);
}

void Grenade::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    HideSprite();
    world()->Destroy(&gameObject(), kGrenadeRemainsLifetime);
}

} // namespace tf::game
