#pragma once
// TowerExpansion: the price record of one tower block, in buying order (index = tower height when bought).
#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

struct TowerExpansion {
    std::string icon;        // sprite shown in the turret menu ("atlas/frame")
    std::string name;        // shown in the turret menu
    std::string description; // shown in the turret menu
    int _goldCost = 0;       // gold price of the block

    void VisitFields(FieldVisitor& v) {
        v("icon", icon);
        v("name", name);
        v("description", description);
        v("_goldCost", _goldCost, ranges::kGold);
    }

    // 0 while free tower building is switched on (developer rules), otherwise the price.
    int GoldCost() const;
};

} // namespace tf::game
