/*
 * Holds the link from a battlefield object to its team and forwards damage and death to it. Health
 * is not touched here; derived classes subtract it and call these versions to notify the team.
 * Without a team the notifications are dropped.
 */
#include "game/units/BaseUnit.h"

#include "game/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BaseUnit)

void BaseUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourExtraFrontSpace", ourExtraFrontSpace);
    v("ourExtraFollowSpace", ourExtraFollowSpace);
    v("damageTextManager", damageTextManager);
    v("team", team);
    v("biologyType", biologyType);
    v("ourUnitType", ourUnitType);
    v("averageAttackSpeed", averageAttackSpeed);
    v("healthBarLocation", healthBarLocation);
}

bool BaseUnit::isAI() const {
    Team* t = team.Get();
    return t && t->isAI;
}

void BaseUnit::ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) {
    (void)isCritStrike;
    if (Team* t = team.Get()) t->didUnitTakeDamage(this, sender, damage);
}

void BaseUnit::Setup(Team* newTeam, UpgradeManager* newUpgradeManager, Component* newDamageTextManager) {
    (void)newUpgradeManager;
    // Must run before anything that asks isAI(), which answers false until the team is set.
    team = newTeam;
    damageTextManager = newDamageTextManager;
}

void BaseUnit::Death(BaseUnit* killerUnit) {
    if (Team* t = team.Get()) t->didUnitDie(this, killerUnit);
}

} // namespace tf::game
