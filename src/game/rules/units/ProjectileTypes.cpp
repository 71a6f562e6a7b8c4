/*
 * Makes the component types of this group known to the shared TypeRegistry, one call per type.
 */
#include "game/rules/units/ProjectileTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/rules/units/Arrow.h"
#include "game/rules/units/CannonBall.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/ExplosionDamage.h"
#include "game/rules/units/Fireball.h"
#include "game/rules/units/Grenade.h"
#include "game/rules/units/Hatchet.h"
#include "game/rules/units/LaserBeam.h"
#include "game/rules/units/MusketBall.h"
#include "game/rules/units/PoisonDoT.h"
#include "game/rules/units/Projectile.h"
#include "game/rules/units/RockProjectile.h"
#include "game/rules/units/Spear.h"
#include "game/rules/units/WorldDropItem.h"
#include "game/rules/units/WorldItemDropper.h"
#include "game/rules/units/XPDrop.h"

namespace tf::game {

void RegisterProjectileTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // The base class is entered beside its kinds, since each call covers just the type it names. A
    // new kind therefore needs its own include and its own line here, even if it derives from
    // Projectile as MusketBall does.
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
    // Not a Projectile but a plain Component, registered in the same way.
    r.Register<PoisonDoT>();
    r.Register<WorldItemDropper>();
    r.Register<WorldDropItem>();
    r.Register<XPDrop>();
}

} // namespace tf::game
