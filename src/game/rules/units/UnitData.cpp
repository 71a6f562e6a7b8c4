/*
 * Presents the record to a field visitor, each member under its own name, with a value range
 * attached to four of them: spawn time, scale, follow space and damage.
 */
#include "game/rules/units/UnitData.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

// A member left out of this list stays invisible to visitors.
void UnitData::VisitFields(FieldVisitor& v) {
    v("moveSpeed", moveSpeed);
    v("armor", armor);
    v("range", range);
    v("attackSpeed", attackSpeed);
    v("spawnTime", spawnTime, ranges::kSeconds);
    v("animationSpeed", animationSpeed);
    v("scale", scale, ranges::kFactor);
    v("damageTiming", damageTiming);
    v("extraFollowSpace", extraFollowSpace, ranges::kDistance);
    v("unitName", unitName);
    v("unitDescription", unitDescription);
    v("cost", cost);
    v("populationSpace", populationSpace);
    v("health", health);
    v("damage", damage, ranges::kDamage);
    v("numberOfAttacks", numberOfAttacks);
    v("unitType", unitType);
}

} // namespace tf::game
