#pragma once
// Hatchet: thrown at a random angle between minThrowAngle and maxThrowAngle, flying straight while it spins
// forwards. At a hit or landing it disappears and its object goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class Hatchet : public Projectile {
    TF_COMPONENT(Hatchet, Projectile)
public:
    float minThrowAngle = 90; // degrees from straight down towards the enemy (90 flies level)
    float maxThrowAngle = 90;
    float rotationSpeed = 0; // degrees per second, drawn at the throw

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;
};

} // namespace tf::game
