/*
 * Hands the camera and scenery component classes to the shared TypeRegistry, in groups by role.
 * The function keeps no state of its own; each class needs its full definition here, which is why
 * the component headers are included above.
 */
#include "game/presentation/scenery/SceneryTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/AgeSkyHandler.h"
#include "game/presentation/scenery/BackLightning.h"
#include "game/presentation/scenery/BackgroundSpellEffectHandler.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/presentation/scenery/ChangeSkyColor.h"
#include "game/presentation/scenery/DifficultyFire.h"
#include "game/presentation/scenery/HadesWorldAdjust.h"
#include "game/presentation/scenery/MoonLaserEffect.h"
#include "game/presentation/scenery/MoveUIElementInWorldSpace.h"
#include "game/presentation/scenery/ParallaxAge.h"
#include "game/presentation/scenery/ParallaxWorld.h"
#include "game/presentation/scenery/PlaneBackgroundEffect.h"
#include "game/presentation/scenery/PlaneLandEffect.h"
#include "game/presentation/scenery/SELighntingSky.h"
#include "game/presentation/scenery/SENightSky.h"
#include "game/presentation/scenery/SEPyramidTops.h"
#include "game/presentation/scenery/ScreenPercentPlacement.h"
#include "game/presentation/scenery/TrippyCamera.h"
#include "game/presentation/scenery/VolcanoSmoke.h"
#include "game/presentation/scenery/VolcanoSmokeEmitter.h"
#include "game/presentation/scenery/VolcanoSmokeParticle.h"
#include "game/presentation/scenery/WorldMoveCameraManager.h"
#include "game/presentation/scenery/WorldRaycaster.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

void RegisterSceneryTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // The battle camera and what it places.
    r.Register<CameraManager>();
    r.Register<WorldMoveCameraManager>();
    // This type and ScreenPercentPlacement both work through Camera::Main(), in opposite
    // directions: one turns a world point into a screen point, the other a screen point into a
    // world point.
    r.Register<MoveUIElementInWorldSpace>();
    r.Register<ScreenPercentPlacement>();
    r.Register<WorldRaycaster>();
    r.Register<TrippyCamera>();
    // Scenery and sky of each age.
    r.Register<AgeBackgroundManager>();
    // ParallaxWorld finds its AgeBackgroundManager and the ParallaxAge components with
    // GetComponent, so the three types work as a set.
    r.Register<ParallaxWorld>();
    r.Register<ParallaxAge>();
    r.Register<AgeSkyHandler>();
    // Sky effects of the special spells.
    r.Register<BackgroundSpellEffectHandler>();
    // The base class of MoonLaserEffect, PlaneLandEffect, SELighntingSky and SEPyramidTops,
    // registered in its own right as well.
    r.Register<WorldSpellBackgroundEffect>();
    r.Register<ChangeSkyColor>();
    r.Register<SELighntingSky>();
    r.Register<HadesWorldAdjust>();
    // A plain Component and not a WorldSpellBackgroundEffect: MoonLaserEffect starts it, and
    // SEPyramidTops borrows its StepFade.
    r.Register<SENightSky>();
    r.Register<SEPyramidTops>();
    r.Register<MoonLaserEffect>();
    r.Register<PlaneLandEffect>();
    // Carried by the template that PlaneLandEffect copies.
    r.Register<PlaneBackgroundEffect>();
    // Ambient scenery.
    r.Register<BackLightning>();
    r.Register<VolcanoSmoke>();
    r.Register<VolcanoSmokeEmitter>();
    // The type of the template that VolcanoSmokeEmitter copies for each puff.
    r.Register<VolcanoSmokeParticle>();
    r.Register<DifficultyFire>();
}

} // namespace tf::game
