/*
 * Gives the level shot its own gravity and end, leaving movement, damage and contact handling to
 * Projectile. Setup must run before the ball flies, as it supplies velocity and enemy layer.
 */
#include "game/rules/units/MusketBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MusketBall)

namespace {
constexpr float kMusketBallHeadStartFrames = 1;
constexpr float kMusketBallGravity = 0.1f; // world units per second squared
constexpr float kHitLifetime = 1;
constexpr float kLandedLifetime = 4;
} // namespace

void MusketBall::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("hitAnimationEffect", hitAnimationEffect);
}

void MusketBall::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    LaunchLevel(isAI, _speed, kMusketBallHeadStartFrames);
}

void MusketBall::Update() {
    Super::Update();
    // Runs after the base class's move, so a frame's gravity first shows in the next frame's
    // movement.
    if (flying) ApplyGravity(kMusketBallGravity, Time::DeltaTime());
}

void MusketBall::HitObject(Transform& objectHit) {
    // Projectile::HitObject has this test too, but its return would not stop the lines below from
    // creating a second effect.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    if (const GameObject* e = hitAnimationEffect.Get())
        world()->Instantiate(*e, transform().position(), transform().rotation());
    world()->Destroy(&gameObject(), kHitLifetime);
}

void MusketBall::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    HideSprite();
    world()->Destroy(&gameObject(), kLandedLifetime);
}

} // namespace tf::game
