/*
 * Enters the component classes into the one shared TypeRegistry, one template call per class.
 */
#include "game/units/ProjectileTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/units/Arrow.h"
#include "game/units/CannonBall.h"
#include "game/units/DoorUnit.h"
#include "game/units/ExplosionDamage.h"
#include "game/units/Fireball.h"
#include "game/units/Grenade.h"
#include "game/units/Hatchet.h"
#include "game/units/LaserBeam.h"
#include "game/units/MusketBall.h"
#include "game/units/PoisonDoT.h"
#include "game/units/Projectile.h"
#include "game/units/RockProjectile.h"
#include "game/units/Spear.h"
#include "game/units/WorldDropItem.h"
#include "game/units/WorldItemDropper.h"
#include "game/units/XPDrop.h"

namespace tf::game {

void RegisterProjectileTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // Register takes the class itself as its template argument and no name, so a new projectile
    // kind needs both its include above and a line in this list. The base class is entered like
    // the kinds derived from it, and so are components that are no projectiles, such as DoorUnit
    // and XPDrop.
    r.Register<Projectile>();
    r.Register<Arrow>();
    r.Register<Spear>();
    r.Register<Hatchet>();
    r.Register<CannonBall>();
    r.Register<Grenade>();
    r.Register<RockProjectile>();
    r.Register<MusketBall>();
    r.Register<Fireball>();
    r.Register<LaserBeam>();
    r.Register<DoorUnit>();
    r.Register<ExplosionDamage>();
    r.Register<PoisonDoT>();
    r.Register<WorldItemDropper>();
    r.Register<WorldDropItem>();
    r.Register<XPDrop>();
}

} // namespace tf::game
