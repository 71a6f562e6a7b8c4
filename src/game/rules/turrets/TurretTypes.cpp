/*
 * Adds the turret component types to the shared type registry and the attack-state hook to a
 * second registry for animation states. Both registries are process-wide singletons, so the
 * function takes no arguments and returns nothing.
 */
#include "game/rules/turrets/TurretTypes.h"

#include "engine/anim/StateHookRegistry.h"
#include "engine/core/TypeInfo.h"
#include "game/rules/turrets/AgeTurretManager.h"
#include "game/rules/turrets/CatapultRock.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretAttackBehaviour.h"
#include "game/rules/turrets/TurretGunUnit.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretOnTowerPositions.h"
#include "game/rules/turrets/TurretProjectile.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"

namespace tf::game {

void RegisterTurretTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<TurretManager>();
    r.Register<TowerBlock>();
    r.Register<AgeTurretManager>();
    r.Register<TurretOnTowerPositions>();
    r.Register<TurretUnit>();
    r.Register<TurretGunUnit>();
    r.Register<TurretUnitMultiBarrel>();
    r.Register<TurretProjectile>();
    r.Register<CatapultRock>();
    // Hooks are keyed by text. This one calls FinishedAttack when the attack state ends; without
    // it a turret would stay in Attacking and never trigger a second shot.
    StateHookRegistry::Instance().Register<TurretAttackBehaviour>("TurretAttackBehaviour");
}

} // namespace tf::game
