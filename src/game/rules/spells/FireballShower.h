#pragma once
// FireballShower: a ProjectileSpell whose first particle comes after exactly `delay` seconds, whatever its
// spawn-time range.
#include "game/rules/spells/ProjectileSpell.h"

namespace tf::game {

class FireballShower : public ProjectileSpell {
    TF_COMPONENT(FireballShower, ProjectileSpell)
public:
    float delay = 0; // seconds before the first particle

    void VisitFields(FieldVisitor& v) override;
    void Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam) override;
};

} // namespace tf::game
