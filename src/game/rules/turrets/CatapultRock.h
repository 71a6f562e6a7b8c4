#pragma once
// CatapultRock: the rock catapult's stone. It spins while it flies; on a hit or landing it bursts into its
// hit particles (and, keeping its momentum, rolls on through the enemy).
#include "engine/core/Ref.h"
#include "game/rules/turrets/TurretProjectile.h"

namespace tf {
class ParticleSystem;
}

namespace tf::game {

class CatapultRock : public TurretProjectile {
    TF_COMPONENT(CatapultRock, TurretProjectile)
public:
    Ref<ParticleSystem> hitParticles; // dust and chips at the hit

    void VisitFields(FieldVisitor& v) override;
    // The flight, and the spin by -rotationSpeed degrees per second about the view axis.
    void Update() override;
    void HitObject(Transform& objectHit) override;
    void HitGround(Transform& objectHit) override;

private:
    void PlayHitParticles();
};

} // namespace tf::game
