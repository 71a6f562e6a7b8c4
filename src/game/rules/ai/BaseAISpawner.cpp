/*
 * Gives opponent controllers their shared means of spawning units and of buying and selling
 * turrets. Setup stores the match controller, tower column and team that the other methods work
 * on, and a missing one turns a call into a no-op. Both SpawnNewUnit forms pass through the room
 * test in SpawnIfRoom, which SpawnRareUnit skips.
 */
#include "game/rules/ai/BaseAISpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/rules/ai/AIEvent.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BaseAISpawner)

void BaseAISpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManger", gameManger);
    v("turretManager", turretManager);
    v("spawnUnits", spawnUnits);
    v("team", team);
}

void BaseAISpawner::Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) {
    gameManger = newGM;
    turretManager = newTM;
    team = newTeam;
    // No method here reads this flag before spawning, buying or selling; a controller has to test
    // it before it calls them.
    spawnUnits = canSpawn;
}

void BaseAISpawner::SpawnNewUnit(UnitType unitType) {
    if (Team* t = team.Get()) SpawnIfRoom(unitType, t->CurrentAge());
}

void BaseAISpawner::SpawnNewUnit(UnitType unitType, int age) {
    SpawnIfRoom(unitType, age);
}

Unit* BaseAISpawner::SpawnRareUnit(const GameObject& unitTemplate, Vec3 positionAdjustment) {
    Team* t = team.Get();
    return t ? t->SpawnUnitInstantly(unitTemplate, positionAdjustment) : nullptr;
}

// The result is not clamped: an army over its cap gives a negative number, and then even a unit
// that takes no space is refused.
int BaseAISpawner::FreePopulation() const {
    const Team* t = team.Get();
    const Army* army = t ? t->army.Get() : nullptr;
    return army ? army->maxPopulation - army->CurrentPopulation() : 0;
}

Unit* BaseAISpawner::SpawnIfRoom(UnitType unitType, int age) {
    Team* t = team.Get();
    GameManager* gm = gameManger.Get();
    if (!t || !gm) return nullptr;
    GameObject* unitTemplate = gm->GetUnitPrefab(unitType, age);
    const Unit* unit = unitTemplate ? unitTemplate->GetComponent<Unit>() : nullptr;
    if (!unit) {
        // A gap in the unit data costs one spawn and a log line; the match goes on.
        Log::Warning("AI: no " + EnumName(unitType) + " unit template for age " + std::to_string(age) +
                     "; nothing spawned");
        return nullptr;
    }
    // An exact fit passes: 3 free places take a unit of size 3.
    if (unit->populationSpace > FreePopulation()) return nullptr;
    return t->SpawnUnitInstantly(*unitTemplate);
}

// Sales and purchases are separate passes, so the caller must run this one first for an event that
// sells and refills the same spot.
void BaseAISpawner::SellEventTurrets(const AIEvent* event) {
    TurretManager* towers = turretManager.Get();
    if (!event || !towers) return;
    for (const AITurret& t : event->turrets)
        if (t.action == AITurret::Action::Sell) towers->SellTurret(t.spot);
}

void BaseAISpawner::BuyEventTurrets(const AIEvent* event) {
    TurretManager* towers = turretManager.Get();
    if (!event || !towers) return;
    for (const AITurret& t : event->turrets) {
        if (t.action != AITurret::Action::Buy) continue;
        // One entry buys at most one block. With a height of 2, spot 3 gets its block here, while
        // spot 4 would still lie above the column after the purchase.
        if (towers->towerHeight < t.spot) towers->BuyTowerBlock();
        if (const TurretUnit* turret = t.turret.Get()) towers->BuildTurret(*turret, t.spot);
    }
}

} // namespace tf::game
