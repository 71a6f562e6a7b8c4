#pragma once
// TurretProjectile: the turrets' shot, aimed at a point. It flies straight at its launch angle with no
// gravity (the Projectile step) and hits through the Projectile contact routing: the first enemy unit or
// base it touches takes the damage, the ground stops it; a shot that reaches its aim point untouched flies
// on. On a hit its sprite goes and an impact effect may ride on, carrying some of the momentum.
#include "engine/core/Ref.h"
#include "game/rules/units/Projectile.h"

namespace tf::game {

class TurretProjectile : public Projectile {
    TF_COMPONENT(TurretProjectile, Projectile)
public:
    float rotationSpeed = 0;          // degrees per second (the catapult's rock spins)
    Ref<GameObject> impactEffect;     // created where the shot hits or lands
    bool effectKeepsMomentum = false; // on a hit the shot flies on, carrying the impact effect
    float momentumDivision = 1;       // the velocity is divided by this when it flies on (0 reads as 1)

    void VisitFields(FieldVisitor& v) override;

    // Damage and sender, then the launch straight at `radians` (measured from the horizontal: the turrets'
    // cosine-first velocity), and one head-start move of three frames out of the muzzle.
    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed, float radians);
    using Projectile::Setup;

    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;
    // The tower stands on its own base and its shots leave from inside that base's collider: a shot passes
    // through its own side's base; everything else routes as for any projectile.
    void OnTriggerEnter2D(Collider2D& col) override;

protected:
    // The impact effect at the shot (attached or not); null without one.
    GameObject* SpawnImpactEffect(bool attached);
};

} // namespace tf::game
