/*
 * Adds HUD component classes to the shared TypeRegistry, so that a HUD described in data can be
 * built from their registered names. The registry is the only state touched. Every class passed to
 * Register has its header included here, because a class that is only forward-declared would not
 * give the template a complete type to work with.
 */
#include "game/presentation/hud/HudTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/hud/BetterButtonToggleIcon.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/CameraFollowButton.h"
#include "game/presentation/hud/DebugPanelVC.h"
#include "game/presentation/hud/ExperienceVC.h"
#include "game/presentation/hud/GoldDisplayVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/PopulationDisplayVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/hud/SpawnButtonVC.h"
#include "game/presentation/hud/SpawnVC.h"
#include "game/presentation/hud/SpeedToggleButtonVC.h"
#include "game/presentation/hud/TurnOffHUD.h"
#include "game/presentation/hud/TutorialOverlayVC.h"
#include "game/presentation/hud/UnitInfoPanelVC.h"

namespace tf::game {

// Needs to run before data that names these types is loaded, since a lookup can only find what has
// been registered.
void RegisterHudTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<HUDVC>();
    r.Register<MatchPresentation>();
    r.Register<ScrollRectOverlay>();
    r.Register<SpeedToggleButtonVC>();
    r.Register<TutorialOverlayVC>();
    r.Register<CameraFollowButton>();
    r.Register<DebugPanelVC>();
    r.Register<TurnOffHUD>();
    r.Register<BetterToggleButton>();
    r.Register<BetterButtonToggleIcon>();
    r.Register<SpawnVC>();
    r.Register<SpawnButtonVC>();
    r.Register<UnitInfoPanelVC>();
    r.Register<GoldDisplayVC>();
    r.Register<PopulationDisplayVC>();
    r.Register<ExperienceVC>();
}

} // namespace tf::game
