#pragma once
// The turrets' side of the headless harness (docs/harness.md, "Turrets"):
//  - actions "buyTower", "buyTurret" {"turret": index in the current age's turret list, "slot": block from 1}
//    (either may be left out: the question form of the purchase) and "sell" {"slot": n}, each answering its
//    result's member name (NoMatchRunning, NoSuchTurret or NoSuchSlot when the request names nothing);
//  - the dump provider "turrets": per side the tower height and every block by slot with its turret, the
//    turret's attack state, aim and target.
#include <nlohmann/json.hpp>

namespace tf::game {

class TurretManager;

class TurretHarness {
public:
    static void Register();
    static nlohmann::json DumpColumn(const TurretManager& manager);
};

} // namespace tf::game
