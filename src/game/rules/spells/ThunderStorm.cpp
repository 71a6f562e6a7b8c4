/*
 * Gives a ProjectileSpell a fixed wait before its first particle.
 */
#include "game/rules/spells/ThunderStorm.h"

#include "engine/core/Random.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ThunderStorm)

void ThunderStorm::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
}

void ThunderStorm::Start() {
    ProjectileSpell::Start();
    // Setup draws a pause of its own and would overwrite this one if it ran after Start.
    nextSpawnTime = delay < minSpawnTime ? Random::Current().Range(minSpawnTime, maxSpawnTime) : delay;
}

} // namespace tf::game
