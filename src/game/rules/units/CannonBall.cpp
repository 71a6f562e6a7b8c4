/*
 * Gives the projectile flight a random launch angle and a steady downward pull, then turns a hit
 * or landing into an explosion. Setup stores damage and sender before Launch starts the flight,
 * and Update adds gravity while flying holds. Either ending hides the sprite at once but keeps the
 * object for a few seconds before its removal.
 */
#include "game/rules/units/CannonBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CannonBall)

namespace {
constexpr float kCannonBallHeadStartFrames = 3;
constexpr float kGravity = 3; // world units per second squared
constexpr float kRemainsLifetime = 4;
} // namespace

void CannonBall::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minShotAngle", minShotAngle, ranges::kAngle);
    v("maxShotAngle", maxShotAngle, ranges::kAngle);
    v("explosion", explosion);
}

void CannonBall::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    // The angle shapes the path, so it is drawn from Random; the explosion's turn is only seen and
    // draws from CosmeticRandom.
    Launch(Random::Current().Range(minShotAngle, maxShotAngle), isAI, _speed, kCannonBallHeadStartFrames);
}

void CannonBall::Update() {
    Super::Update();
    if (flying) ApplyGravity(kGravity, Time::DeltaTime());
}

void CannonBall::HitObject(Transform& objectHit) {
    // Tested before the base handling, so that contacts arriving once hitObject is set create no
    // second explosion.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    if (const GameObject* e = explosion.Get())
        world()->Instantiate(*e, transform().position(),
                             Quat::Euler(0, 0, CosmeticRandom::Current().Range(0.0f, 360.0f)));
    world()->Destroy(&gameObject(), kRemainsLifetime);
}

void CannonBall::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    HideSprite();
    if (const GameObject* e = explosion.Get())
        world()->Instantiate(*e, transform().position(), transform().rotation());
    world()->Destroy(&gameObject(), kRemainsLifetime);
}

} // namespace tf::game
