/*
 * Sets a ProjectileSpell up as usual, then stores delay in nextSpawnTime, after the base call so
 * that delay has the last word.
 */
#include "game/rules/spells/FireballShower.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(FireballShower)

void FireballShower::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
}

void FireballShower::Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam) {
    ProjectileSpell::Setup(minSpawn, maxSpawn, newTeam);
    nextSpawnTime = delay;
}

} // namespace tf::game
