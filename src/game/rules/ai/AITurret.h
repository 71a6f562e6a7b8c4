#pragma once
// AITurret: one turret action of a script event, performed when the event begins: buy a turret onto a tower
// block (buying the block first when it is the next one up) or sell the turret of a block. Blocks count from
// 1 in buying order.
#include "engine/core/Enum.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace tf::game {

class TurretUnit;

struct AITurret {
    enum class Action : int { Buy = 0, Sell = 1 };

    int spot = 1;           // tower block, from 1
    Ref<TurretUnit> turret; // turret template to place (Buy)
    Action action = Action::Buy;

    void VisitFields(FieldVisitor& v);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::AITurret::Action, {"Buy", 0}, {"Sell", 1})
