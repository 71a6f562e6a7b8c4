#pragma once
// The units' side of the headless harness: the "spawn" action (a unit of a type and age enters the field at
// once through Team.SpawnUnitInstantly, as the AI places its units) and the "units" dump (every living and
// dying unit of both sides with its kind, states and target).
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class UnitHarness {
public:
    static void Register();
    static nlohmann::json DumpUnits(World& world);
};

} // namespace tf::game
