#include "game/rules/units/UnitData.h"

namespace tf::game {

void UnitData::VisitFields(FieldVisitor& v) {
    v("moveSpeed", moveSpeed);
    v("armor", armor);
    v("range", range);
    v("attackSpeed", attackSpeed);
    v("spawnTime", spawnTime);
    v("animationSpeed", animationSpeed);
    v("scale", scale);
    v("damageTiming", damageTiming);
    v("extraFollowSpace", extraFollowSpace);
    v("unitName", unitName);
    v("unitDescription", unitDescription);
    v("cost", cost);
    v("populationSpace", populationSpace);
    v("health", health);
    v("damage", damage);
    v("numberOfAttacks", numberOfAttacks);
    v("unitType", unitType);
}

} // namespace tf::game
