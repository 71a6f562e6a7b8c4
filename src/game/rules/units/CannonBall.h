#pragma once
// CannonBall: shot at a random angle between minShotAngle and maxShotAngle on a falling path. At a hit or
// landing it disappears, leaves its explosion (visual) and goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class CannonBall : public Projectile {
    TF_COMPONENT(CannonBall, Projectile)
public:
    float minShotAngle = 90; // degrees from straight down towards the enemy (90 flies level)
    float maxShotAngle = 90;
    Ref<GameObject> explosion; // template created where the ball hits or lands (optional)

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    // The explosion gets a random turn about the view axis.
    void HitObject(Transform& objectHit) override;
    // The explosion keeps the ball's own rotation.
    void HitGround(Transform& objectHit) override;
};

} // namespace tf::game
