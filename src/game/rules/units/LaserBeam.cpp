/*
 * Launches a level beam and removes it after a hit; flight and ground contact are left to
 * Projectile.
 */
#include "game/rules/units/LaserBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(LaserBeam)

namespace {
constexpr float kLaserBeamHeadStartFrames = 1;
constexpr float kLaserBeamRemainsLifetime = 4;
} // namespace

void LaserBeam::Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) {
    damage = _damage;
    sender = newSender;
    LaunchLevel(isAI, _speed, kLaserBeamHeadStartFrames);
}

void LaserBeam::HitObject(Transform& objectHit) {
    // Later contacts stop here, so one beam gives one hit and one scheduled removal.
    if (hitObject) return;
    Super::HitObject(objectHit);
    HideSprite();
    world()->Destroy(&gameObject(), kLaserBeamRemainsLifetime);
}

} // namespace tf::game
