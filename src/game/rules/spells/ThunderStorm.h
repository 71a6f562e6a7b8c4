#pragma once
// ThunderStorm: a ProjectileSpell whose first bolt waits `delay` seconds when that is at least the shortest
// pause; with a shorter delay it starts like a plain ProjectileSpell.
#include "game/rules/spells/ProjectileSpell.h"

namespace tf::game {

class ThunderStorm : public ProjectileSpell {
    TF_COMPONENT(ThunderStorm, ProjectileSpell)
public:
    float delay = 0; // seconds before the first bolt (when not below minSpawnTime)

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
