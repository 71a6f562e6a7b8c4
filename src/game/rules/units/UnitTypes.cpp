/*
 * Makes the unit-side classes known to the engine through two separate registries. Components go
 * into the TypeRegistry by type alone, while animation state hooks go into the StateHookRegistry
 * under a text key. The includes above the function supply the class definitions that the Register
 * calls name, so each entry here has its header there.
 */
#include "game/rules/units/UnitTypes.h"

#include "engine/anim/StateHookRegistry.h"
#include "engine/core/TypeInfo.h"
#include "game/rules/units/AnimationActions.h"
#include "game/rules/units/AnimationAutoDestroy.h"
#include "game/rules/units/AnimationProbability.h"
#include "game/rules/units/AnimationRandomizerAndAutoDestroy.h"
#include "game/rules/units/AnimationSound.h"
#include "game/rules/units/ArrowAutoDestroy.h"
#include "game/rules/units/AudioDestroy.h"
#include "game/rules/units/BaseUnit.h"
#include "game/rules/units/CannonSmoke.h"
#include "game/rules/units/Chimera.h"
#include "game/rules/units/DestroyBehaviour.h"
#include "game/rules/units/DogBehavior.h"
#include "game/rules/units/EnemyUnit.h"
#include "game/rules/units/ExplosionAutoDestroy.h"
#include "game/rules/units/ExplosionBehavior.h"
#include "game/rules/units/FriendlyUnit.h"
#include "game/rules/units/GunUnit.h"
#include "game/rules/units/LandedArrow.h"
#include "game/rules/units/MeleeGeneral.h"
#include "game/rules/units/MeleeUnit.h"
#include "game/rules/units/PyramidLaserLogic.h"
#include "game/rules/units/RandomStartRotation.h"
#include "game/rules/units/RangedMeleeUnit.h"
#include "game/rules/units/RangedUnit.h"
#include "game/rules/units/SlingerAttackBehavior.h"
#include "game/rules/units/SpecialUnit.h"
#include "game/rules/units/TankGeneral.h"
#include "game/rules/units/TankUnit.h"
#include "game/rules/units/ThrowingUnit.h"
#include "game/rules/units/TurretStore.h"
#include "game/rules/units/Unit.h"
#include "game/rules/units/UnitAnimationPicker.h"
#include "game/rules/units/UnitAttackBehaviour.h"
#include "game/rules/units/UnitAttackPicker.h"
#include "game/rules/units/UnitDeathBehavior.h"
#include "game/rules/units/UnitIdleBehavior.h"
#include "game/rules/units/UnitSetup.h"
#include "game/rules/units/UnitWalkBehavior.h"
#include "game/rules/units/VoltGeneral.h"
#include "game/rules/units/mob.h"

namespace tf::game {

// A new component or hook needs two edits in this file: its include and one Register call in the
// block for its sort.
void RegisterUnitTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // The unit kinds run from general to specific: MeleeUnit, for one, is entered before
    // VoltGeneral, which derives from it.
    r.Register<BaseUnit>();
    r.Register<Unit>();
    r.Register<MeleeUnit>();
    r.Register<RangedUnit>();
    r.Register<ThrowingUnit>();
    r.Register<RangedMeleeUnit>();
    r.Register<TankUnit>();
    r.Register<GunUnit>();
    r.Register<SpecialUnit>();
    // The generals' heroes.
    r.Register<MeleeGeneral>();
    r.Register<Chimera>();
    r.Register<TankGeneral>();
    // VoltGeneral also inherits GeneralUnit, but that second base gets no entry of its own in this
    // list; only the concrete hero is registered.
    r.Register<VoltGeneral>();

    // Effects and markers use the same registry as the unit kinds, and again no name is passed.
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

    // From here on the entries are StateHook classes, which are not components and so do not
    // belong in the registry above.
    StateHookRegistry& hooks = StateHookRegistry::Instance();
    // The string is written by hand and is independent of the C++ type: renaming a class does not
    // change its key, and a mistyped key still compiles.
    hooks.Register<UnitSetup>("UnitSetup");
    hooks.Register<UnitAnimationPicker>("UnitAnimationPicker");
    hooks.Register<UnitAttackPicker>("UnitAttackPicker");
    hooks.Register<UnitDeathBehavior>("UnitDeathBehavior");
    hooks.Register<UnitIdleBehavior>("UnitIdleBehavior");
    hooks.Register<UnitWalkBehavior>("UnitWalkBehavior");
    // Spelling differs between keys: this one and DestroyBehaviour end in "Behaviour", the walk,
    // idle, death, slinger, dog and explosion hooks in "Behavior". Copy a key exactly when
    // referring to it.
    hooks.Register<UnitAttackBehaviour>("UnitAttackBehaviour");
    hooks.Register<SlingerAttackBehavior>("SlingerAttackBehavior");
    hooks.Register<DogBehavior>("DogBehavior");
    hooks.Register<AnimationSound>("AnimationSound");
    hooks.Register<ExplosionBehavior>("ExplosionBehavior");
    hooks.Register<DestroyBehaviour>("DestroyBehaviour");
}

} // namespace tf::game
