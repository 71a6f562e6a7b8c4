/*
 * Adds HUD component classes to the one shared TypeRegistry, so that data files can refer to them
 * by name.
 */
#include "game/hud/HudTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/hud/BetterButtonToggleIcon.h"
#include "game/hud/BetterToggleButton.h"
#include "game/hud/DebugPanelVC.h"
#include "game/hud/ExperienceVC.h"
#include "game/hud/GoldDisplayVC.h"
#include "game/hud/HUDVC.h"
#include "game/hud/PopulationDisplayVC.h"
#include "game/hud/ScrollRectOverlay.h"
#include "game/hud/SpawnButtonVC.h"
#include "game/hud/SpawnVC.h"
#include "game/hud/SpeedToggleButtonVC.h"
#include "game/hud/TurnOffHUD.h"
#include "game/hud/TutorialOverlayVC.h"
#include "game/hud/UnitInfoPanelVC.h"

namespace tf::game {

// The panels of the menus are not included: RegisterMenuPanelTypes adds those to the same registry
// and is not called from here, so it needs a call of its own. A new component of this group needs
// its header above as well as a line here.
void RegisterHudTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<HUDVC>();
    r.Register<ScrollRectOverlay>();
    r.Register<SpeedToggleButtonVC>();
    r.Register<TutorialOverlayVC>();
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
