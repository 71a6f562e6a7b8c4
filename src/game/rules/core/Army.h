#pragma once
// Army: a side's spawn queue (paid for, waiting to be trained, head first: the head is in training) and its
// living units (index 0 stands furthest forward). Trains the queue one unit at a time on the game clock and
// hands each finished unit to the team; answers the population questions buying depends on; pushes its
// living units back for the generals' shock waves.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class BaseUnit;
class Unit;

class Army : public Component {
    TF_COMPONENT(Army, Component)
public:
    using SpawnUnitDelegate = std::function<Unit*(Unit* unit)>;
    using DidStartSpawnDelegate = Event<Unit*>;
    using DidFinishSpawnDelegate = Event<Unit*>;
    using DidLoseUnit = Event<Unit*>;

    // Queue entries are the Unit components of unit templates, not units on the field.
    std::vector<Ref<Unit>> spawnQueue;
    float nextSpawnTime = 0;             // game time at which the head of the queue is due
    SpawnUnitDelegate spawnUnitDelegate; // creates the field unit for an entry; set by the team at start
    DidStartSpawnDelegate didStartSpawnDelegate;   // an entry began training
    DidFinishSpawnDelegate didFinishSpawnDelegate; // an entry finished and entered the field (the entry)
    DidLoseUnit didLoseUnit;                       // a living unit was removed after its death
    std::vector<Ref<Unit>> units;                  // living units in order of entry
    int maxPopulation = 0;                         // designer value; never changed by the army

    void VisitFields(FieldVisitor& v) override;

    // One step of the spawn queue: at most one unit leaves per frame.
    void ActionUpdate();
    void QueueUnit(Unit* unitToQueue);
    // A unit that entered the field at once (no queue, no population test, no notification).
    void SpawnedUnitInstantly(Unit* unit);
    void RemoveDeadUnit(Unit* unit);
    // Entries of a type waiting behind the one in training.
    int QueueCountOfUnitType(GlobalVariables::UnitType unitType) const;
    int CurrentPopulation() const;
    int AvailablePopulationSpace() const { return maxPopulation - CurrentPopulation(); }
    int MaxPopulation() const { return maxPopulation; }
    const std::vector<Ref<Unit>>& Units() const { return units; }
    const std::vector<Ref<Unit>>& SpawnQueue() const { return spawnQueue; }

    void KnockBackUnits(float range, float startingXPosition, float knockBackDistance);
    // With damage drawn from minDamage..maxDamage and staggered pushes: d, d/2, d/3... after 0, 0.1, 0.2 s.
    void KnockBackUnits(float range, float startingXPosition, float knockBackDistance, float minDamage,
                        float maxDamage, BaseUnit* sender);
    void ForceArmyToIdle();
};

} // namespace tf::game
