#pragma once
// AIEvent: one timed step of an AI script. While it runs, units of its mix are spawned at random intervals;
// when it begins, the special spell may be cast and turrets bought or sold (sales first).
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/rules/ai/AITurret.h"
#include "game/rules/ai/AIUnit.h"

namespace tf::game {

struct AIEvent {
    float duration = 0;                 // seconds, before the difficulty delay is added
    float unitsMin = 0;                 // seconds: shortest interval between two unit spawns
    float unitsMax = 0;                 // seconds: longest interval
    bool spell = false;                 // cast the team's current special spell when the event begins
    std::vector<AIUnit> spawnableUnits; // the unit mix, in order
    std::vector<AITurret> turrets;      // turret actions when the event begins, in order

    void VisitFields(FieldVisitor& v);

    // Checks the event's data: durations and intervals not negative, unitsMin <= unitsMax, the five buyable
    // unit types only, weights from 0 adding up to at most 1, Buy entries with a turret, spots from 1 (up to
    // `maxSpot` when it is above 0). Throws DataError naming `file` and the field under `path`.
    void Validate(const std::string& file, const std::string& path, int maxSpot) const;
};

} // namespace tf::game
