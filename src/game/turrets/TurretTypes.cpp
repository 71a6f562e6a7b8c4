/*
 * Makes the turret classes known to the engine's two type registries, one for components and one
 * for animation state hooks. A new turret component needs its own line in the function below.
 */
#include "game/turrets/TurretTypes.h"

#include "engine/anim/StateHookRegistry.h"
#include "engine/core/TypeInfo.h"
#include "game/turrets/AgeTurretManager.h"
#include "game/turrets/CatapultRock.h"
#include "game/turrets/TowerBlock.h"
#include "game/turrets/TurretAttackBehaviour.h"
#include "game/turrets/TurretGunUnit.h"
#include "game/turrets/TurretManager.h"
#include "game/turrets/TurretOnTowerPositions.h"
#include "game/turrets/TurretProjectile.h"
#include "game/turrets/TurretUnit.h"
#include "game/turrets/TurretUnitMultiBarrel.h"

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
    // Unlike the components, the hook is registered under a name written out here, so renaming the
    // class leaves this string unchanged.
    StateHookRegistry::Instance().Register<TurretAttackBehaviour>("TurretAttackBehaviour");
}

} // namespace tf::game
