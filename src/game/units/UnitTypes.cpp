/*
 * Enters the unit classes, their effect components and their animation state hooks into two global
 * registries. Components go into TypeRegistry by class alone, while hooks go into
 * StateHookRegistry under an explicit string. A new class has to be added to the registry that
 * matches its base, and its header included above.
 */
#include "game/units/UnitTypes.h"

#include "engine/anim/StateHookRegistry.h"
#include "engine/core/TypeInfo.h"
#include "game/hud/HealthBar.h"
#include "game/units/AnimationActions.h"
#include "game/units/AnimationAutoDestroy.h"
#include "game/units/AnimationProbability.h"
#include "game/units/AnimationRandomizerAndAutoDestroy.h"
#include "game/units/AnimationSound.h"
#include "game/units/ArrowAutoDestroy.h"
#include "game/units/AudioDestroy.h"
#include "game/units/BaseUnit.h"
#include "game/units/CannonSmoke.h"
#include "game/units/DestroyBehaviour.h"
#include "game/units/DogBehavior.h"
#include "game/units/EnemyUnit.h"
#include "game/units/ExplosionAutoDestroy.h"
#include "game/units/ExplosionBehavior.h"
#include "game/units/FriendlyUnit.h"
#include "game/units/GunUnit.h"
#include "game/units/LandedArrow.h"
#include "game/units/MeleeUnit.h"
#include "game/units/PyramidLaserLogic.h"
#include "game/units/RandomStartRotation.h"
#include "game/units/RangedMeleeUnit.h"
#include "game/units/RangedUnit.h"
#include "game/units/SlingerAttackBehavior.h"
#include "game/units/SpecialUnit.h"
#include "game/units/TankUnit.h"
#include "game/units/ThrowingUnit.h"
#include "game/units/TurretStore.h"
#include "game/units/Unit.h"
#include "game/units/UnitAnimationPicker.h"
#include "game/units/UnitAttackBehaviour.h"
#include "game/units/UnitAttackPicker.h"
#include "game/units/UnitDeathBehavior.h"
#include "game/units/UnitIdleBehavior.h"
#include "game/units/UnitSetup.h"
#include "game/units/UnitWalkBehavior.h"
#include "game/units/mob.h"

namespace tf::game {

void RegisterUnitTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<BaseUnit>();
    r.Register<Unit>();
    r.Register<HealthBar>(); // the bar every unit template creates above itself
    r.Register<MeleeUnit>();
    r.Register<RangedUnit>();
    r.Register<ThrowingUnit>();
    r.Register<RangedMeleeUnit>();
    r.Register<TankUnit>();
    r.Register<GunUnit>();
    r.Register<SpecialUnit>();

    // Effect and marker components. The name does not tell which registry a class belongs to:
    // AnimationProbability is a component here, while AnimationSound is a state hook below.
    r.Register<AnimationAutoDestroy>();
    r.Register<AnimationRandomizerAndAutoDestroy>();
    r.Register<ExplosionAutoDestroy>();
    r.Register<LandedArrow>();
    r.Register<AudioDestroy>();
    r.Register<RandomStartRotation>();
    r.Register<AnimationActions>();
    r.Register<AnimationProbability>();
    r.Register<PyramidLaserLogic>();
    r.Register<FriendlyUnit>();
    r.Register<EnemyUnit>();
    r.Register<CannonSmoke>();
    r.Register<mob>();
    r.Register<ArrowAutoDestroy>();
    r.Register<TurretStore>();

    StateHookRegistry& hooks = StateHookRegistry::Instance();
    // The string is the key the hook is registered under and is independent of the C++ name:
    // renaming a class leaves its key unchanged, and changing the key affects whatever looks the
    // hook up by it.
    hooks.Register<UnitSetup>("UnitSetup");
    hooks.Register<UnitAnimationPicker>("UnitAnimationPicker");
    // Does the same work as UnitAnimationPicker but exposes its weights under a different field
    // name, so the two are not interchangeable for stored data.
    hooks.Register<UnitAttackPicker>("UnitAttackPicker");
    // Overlaps with UnitSetup, which also writes "deathType" but can vary the death playback speed
    // as well.
    hooks.Register<UnitDeathBehavior>("UnitDeathBehavior");
    hooks.Register<UnitIdleBehavior>("UnitIdleBehavior");
    hooks.Register<UnitWalkBehavior>("UnitWalkBehavior");
    hooks.Register<UnitAttackBehaviour>("UnitAttackBehaviour");
    hooks.Register<SlingerAttackBehavior>("SlingerAttackBehavior");
    hooks.Register<DogBehavior>("DogBehavior");
    hooks.Register<AnimationSound>("AnimationSound");
    hooks.Register<ExplosionBehavior>("ExplosionBehavior");
    hooks.Register<DestroyBehaviour>("DestroyBehaviour");
}

} // namespace tf::game
