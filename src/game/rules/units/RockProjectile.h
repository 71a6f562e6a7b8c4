#pragma once
// RockProjectile: thrown at a random angle between minThrowAngle and maxThrowAngle on a falling path, rolling
// forwards. At a hit or landing it disappears in a burst of its two particle systems (behind and in front of
// the target) and goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf {
class ParticleSystem;
}

namespace tf::game {

class RockProjectile : public Projectile {
    TF_COMPONENT(RockProjectile, Projectile)
public:
    float minThrowAngle = 90; // degrees from straight down towards the enemy (90 flies level)
    float maxThrowAngle = 90;
    float rotationSpeed = 0; // degrees per second, drawn at the throw
    Ref<ParticleSystem> hitParticlesBack;
    Ref<ParticleSystem> hitParticlesFront;

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;

private:
    void Burst();
};

} // namespace tf::game
