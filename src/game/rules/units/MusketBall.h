#pragma once
// MusketBall: fired level, barely dropping. A hit leaves its hit animation and the ball goes 1 second later;
// one that lands goes 4 seconds later.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class MusketBall : public Projectile {
    TF_COMPONENT(MusketBall, Projectile)
public:
    Ref<GameObject> hitAnimationEffect; // template created at a hit with the ball's rotation (optional)

    void VisitFields(FieldVisitor& v) override;
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;
};

} // namespace tf::game
