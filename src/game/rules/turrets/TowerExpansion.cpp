/*
 * Works out the price on each call; without a GameSettings instance the stored price applies.
 */
#include "game/rules/turrets/TowerExpansion.h"

#include "game/rules/core/GameSettings.h"

namespace tf::game {

int TowerExpansion::GoldCost() const {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->allowFreeTowerBuild ? 0 : _goldCost;
}

} // namespace tf::game
