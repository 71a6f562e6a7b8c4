/*
 * Adds the 24 camera, scenery, sky effect and ambient component types to the one shared
 * TypeRegistry. The calls are grouped by role, and each registered type has its header included
 * above.
 */
#include "game/scenery/SceneryTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/scenery/AgeBackgroundManager.h"
#include "game/scenery/AgeSkyHandler.h"
#include "game/scenery/BackLightning.h"
#include "game/scenery/BackgroundSpellEffectHandler.h"
#include "game/scenery/CameraManager.h"
#include "game/scenery/ChangeSkyColor.h"
#include "game/scenery/DifficultyFire.h"
#include "game/scenery/MoonLaserEffect.h"
#include "game/scenery/MoveUIElementInWorldSpace.h"
#include "game/scenery/ParallaxAge.h"
#include "game/scenery/ParallaxWorld.h"
#include "game/scenery/PlaneBackgroundEffect.h"
#include "game/scenery/PlaneLandEffect.h"
#include "game/scenery/SELighntingSky.h"
#include "game/scenery/SENightSky.h"
#include "game/scenery/SEPyramidTops.h"
#include "game/scenery/ScreenPercentPlacement.h"
#include "game/scenery/TrippyCamera.h"
#include "game/scenery/VolcanoSmoke.h"
#include "game/scenery/VolcanoSmokeEmitter.h"
#include "game/scenery/VolcanoSmokeParticle.h"
#include "game/scenery/WorldMoveCameraManager.h"
#include "game/scenery/WorldRaycaster.h"
#include "game/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

// Registration is an explicit list, so a new scenery component needs both its include and a
// Register line here. The data files refer to these types by name, so renaming a class also means
// changing the data that mentions it.
void RegisterSceneryTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // The battle camera and what it places.
    r.Register<CameraManager>();
    r.Register<WorldMoveCameraManager>();
    r.Register<MoveUIElementInWorldSpace>();
    r.Register<ScreenPercentPlacement>();
    r.Register<WorldRaycaster>();
    r.Register<TrippyCamera>();
    // Scenery and sky of each age.
    r.Register<AgeBackgroundManager>();
    r.Register<ParallaxWorld>();
    r.Register<ParallaxAge>();
    r.Register<AgeSkyHandler>();
    // Sky effects of the special spells.
    r.Register<BackgroundSpellEffectHandler>();
    // The base type is registered as well as its kinds. SEPyramidTops below derives from it, while
    // SENightSky derives straight from Component and brings its own PlayEffect operation.
    r.Register<WorldSpellBackgroundEffect>();
    r.Register<ChangeSkyColor>();
    // The odd spelling is the class's real name and so must stay the same here, in its header and
    // in the data.
    r.Register<SELighntingSky>();
    r.Register<SENightSky>();
    r.Register<SEPyramidTops>();
    r.Register<MoonLaserEffect>();
    r.Register<PlaneLandEffect>();
    r.Register<PlaneBackgroundEffect>();
    // Ambient scenery.
    r.Register<BackLightning>();
    r.Register<VolcanoSmoke>();
    r.Register<VolcanoSmokeEmitter>();
    r.Register<VolcanoSmokeParticle>();
    r.Register<DifficultyFire>();
}

} // namespace tf::game
