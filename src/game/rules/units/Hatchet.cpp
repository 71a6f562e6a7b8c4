/*
 * Throws a spinning hatchet using Projectile's flight and hit handling. Setup draws the spin and
 * the angle, Update turns the sprite only while it flies, and both hit methods hide it and
 * schedule its removal.
 */
#include "game/rules/units/Hatchet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Hatchet)

namespace {
constexpr float kHatchetHeadStartFrames = 3;
constexpr int kMinSpin = 510; // degrees per second, both ends included
constexpr int kMaxSpin = 809;
constexpr float kHatchetRemainsLifetime = 4;
} // namespace

void Hatchet::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minThrowAngle", minThrowAngle, ranges::kAngle);
    v("maxThrowAngle", maxThrowAngle, ranges::kAngle);
    v("rotationSpeed", rotationSpeed, ranges::kAngularSpeed);
}

void Hatchet::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    // Replaces any value loaded from data. The + 1 is needed because the integer Range leaves out
    // its upper bound; the result runs from 510 to 809.
    rotationSpeed = static_cast<float>(Random::Current().Range(kMinSpin, kMaxSpin + 1));
    // The angle is drawn after the spin; swapping the two draws would change the throws that a
    // given random sequence produces.
    Launch(Random::Current().Range(minThrowAngle, maxThrowAngle), isAI, _speed, kHatchetHeadStartFrames);
}

void Hatchet::Update() {
    Super::Update();
    if (flying) Spin(rotationSpeed, Time::DeltaTime());
}

void Hatchet::HitObject(Transform& objectHit) {
    // Must precede the base call, so that a second contact neither hits again nor schedules
    // another removal.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    world()->Destroy(&gameObject(), kHatchetRemainsLifetime);
}

void Hatchet::HitGround(Transform& objectHit) {
    Super::HitGround(objectHit);
    HideSprite();
    world()->Destroy(&gameObject(), kHatchetRemainsLifetime);
}

} // namespace tf::game
