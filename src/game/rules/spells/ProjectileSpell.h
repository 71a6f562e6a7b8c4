#pragma once
// ProjectileSpell: the common spell kind. For its lifetime it drops its particle template at random places of
// the span, with a random pause from [minSpawnTime, maxSpawnTime] between two particles. Particles are
// independent objects: removing the spell stops new ones, not those already falling.
#include "game/rules/spells/BaseSpell.h"

namespace tf::game {

class ProjectileSpell : public BaseSpell {
    TF_COMPONENT(ProjectileSpell, BaseSpell)
public:
    float minSpawnTime = 0;  // seconds, shortest pause between two particles
    float maxSpawnTime = 0;  // seconds, longest pause
    float elapsedTime = 0;   // seconds since the last particle
    float nextSpawnTime = 0; // the current pause

    void VisitFields(FieldVisitor& v) override;

    // The base set-up, then the first pause is drawn.
    void Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam) override;
    // A particle once more than the current pause has passed (the remainder is not carried over).
    void Update() override;
    // One particle at a random x of the span, at the height of min, set up for the caster's side.
    virtual void SpawnProjectile();
};

} // namespace tf::game
