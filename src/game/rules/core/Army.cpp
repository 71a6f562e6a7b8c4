/*
 * Trains queued unit templates one at a time and keeps the list of units on the field. QueueUnit
 * starts the clock for an empty queue; ActionUpdate, called repeatedly, then turns each due head
 * into a field unit through spawnUnitDelegate. Events report the start and finish of training and
 * the loss of a unit.
 */
#include "game/rules/core/Army.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Army)

void Army::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("spawnQueue", spawnQueue);
    v("nextSpawnTime", nextSpawnTime);
    v("units", units);
    v("maxPopulation", maxPopulation, ranges::kPopulation);
}

void Army::QueueUnit(Unit* unitToQueue) {
    spawnQueue.emplace_back(unitToQueue);
    // Only an entry that finds the queue empty starts the clock; later ones get their due time in
    // ActionUpdate when they reach the head.
    if (spawnQueue.size() == 1) {
        nextSpawnTime = static_cast<float>(Time::GameTime()) + unitToQueue->spawnTime;
        didStartSpawnDelegate(unitToQueue);
    }
}

void Army::ActionUpdate() {
    if (spawnQueue.empty() || Time::GameTime() < nextSpawnTime) return;
    Unit* entry = spawnQueue.front().Get();
    // Removed before the callbacks, so they see the queue without the finished entry.
    spawnQueue.erase(spawnQueue.begin());
    if (spawnUnitDelegate && entry)
        if (Unit* spawned = spawnUnitDelegate(entry)) units.emplace_back(spawned);
    didFinishSpawnDelegate(entry);
    if (!spawnQueue.empty()) {
        // A head due at 10 s followed by a 3 s unit gives 13, even if this frame ran at 10.02.
        Unit* next = spawnQueue.front().Get();
        didStartSpawnDelegate(next);
        // Counted from the previous due time, so a queue trains back to back.
        nextSpawnTime += next ? next->spawnTime : 0.0f;
    }
}

void Army::SpawnedUnitInstantly(Unit* unit) {
    units.emplace_back(unit);
}

void Army::RemoveDeadUnit(Unit* unit) {
    auto it = std::find_if(units.begin(), units.end(), [&](const Ref<Unit>& u) { return u.Get() == unit; });
    if (it != units.end()) units.erase(it);
    didLoseUnit(unit);
}

int Army::QueueCountOfUnitType(GlobalVariables::UnitType unitType) const {
    int n = 0;
    // Starts at 1 to skip the head: Infantry, Infantry, Support gives 1 for Infantry.
    for (size_t i = 1; i < spawnQueue.size(); ++i)
        if (const Unit* u = spawnQueue[i].Get(); u && u->ourUnitType == unitType) ++n;
    return n;
}

int Army::CurrentPopulation() const {
    int n = 0;
    // Queued entries, the head included, count like living units, so a purchase takes up its room
    // as soon as it is queued.
    for (const auto& u : spawnQueue)
        if (u) n += u->populationSpace;
    for (const auto& u : units)
        if (u) n += u->populationSpace;
    return n;
}

void Army::ForceArmyToIdle() {
    // Loops over a copy, so a call that changes `units` cannot invalidate the iteration.
    for (const auto& u : std::vector<Ref<Unit>>(units))
        if (Unit* unit = u.Get()) unit->ForceToIdle();
}

void Army::KnockBackUnits(float range, float startingXPosition, float knockBackDistance) {
    Log::Info("Attempting to knock back");
    ForceArmyToIdle();
    for (const auto& u : std::vector<Ref<Unit>>(units)) {
        Unit* unit = u.Get();
        if (unit && std::fabs(startingXPosition - unit->transform().position().x) <= range)
            unit->KnockBack(knockBackDistance);
    }
}

void Army::KnockBackUnits(float range, float startingXPosition, float knockBackDistance, float minDamage,
                          float maxDamage, BaseUnit* sender) {
    Log::Info("Attempting to knock back");
    ForceArmyToIdle();
    int n = 1;
    for (const auto& u : std::vector<Ref<Unit>>(units)) {
        Unit* unit = u.Get();
        if (!unit || std::fabs(startingXPosition - unit->transform().position().x) > range) continue;
        unit->TakeDamage(Random::Current().Range(minDamage, maxDamage), sender);
        // n counts only units in range: a distance of 6 gives pushes of 6, 3 and 2 after 0, 0.1
        // and 0.2 s, and a skipped unit uses up no share.
        unit->KnockBackOnDelay(knockBackDistance / static_cast<float>(n), static_cast<float>(n - 1) * 0.1f);
        ++n;
    }
}

} // namespace tf::game
