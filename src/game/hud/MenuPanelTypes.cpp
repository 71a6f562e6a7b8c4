/*
 * Adds the menu component classes to the same TypeRegistry that RegisterHudTypes fills. Neither
 * function calls the other, so both have to run before data that names types from both groups can
 * be read. The calls are grouped by screen, and none uses a result of another.
 */
#include "game/hud/MenuPanelTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/hud/ConfirmDialogVC.h"
#include "game/hud/ExpandConfirmationPanelVC.h"
#include "game/hud/GameOverDialogVC.h"
#include "game/hud/IndicatorRowVC.h"
#include "game/hud/InfoPanelVC.h"
#include "game/hud/PauseButtonVC.h"
#include "game/hud/PauseMenuVC.h"
#include "game/hud/SlideInFromEdge.h"
#include "game/hud/ToggleOptionVC.h"
#include "game/hud/TowerButtonIconVC.h"
#include "game/hud/TowerButtonStateVC.h"
#include "game/hud/TowerButtonVC.h"
#include "game/hud/TurretBarVC.h"
#include "game/hud/TurretBaseBuyButton.h"
#include "game/hud/TurretInfoPanelVC.h"
#include "game/hud/TurretMenuVC.h"
#include "game/hud/UpgradeGroupButtonVC.h"
#include "game/hud/UpgradeLevelIndicatorVC.h"
#include "game/hud/UpgradesButtonVC.h"
#include "game/hud/UpgradesVC.h"
#include "game/hud/WorldButton.h"

namespace tf::game {

// A new menu component needs its header above and a line in the group of its screen.
void RegisterMenuPanelTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    // Turret menu.
    r.Register<TurretBarVC>();
    r.Register<TurretMenuVC>();
    r.Register<TowerButtonVC>();
    r.Register<TowerButtonIconVC>();
    r.Register<TowerButtonStateVC>();
    r.Register<TurretInfoPanelVC>();
    r.Register<ExpandConfirmationPanelVC>();
    r.Register<TurretBaseBuyButton>();
    // This class also serves outside the menu: HudDump searches the World for it to list tap
    // targets drawn on the battlefield.
    r.Register<WorldButton>();
    // Upgrades screen.
    r.Register<UpgradesButtonVC>();
    r.Register<UpgradesVC>();
    r.Register<UpgradeGroupButtonVC>();
    r.Register<InfoPanelVC>();
    // InfoPanelVC points to this type through levelIndicator, so a panel that shows levels depends
    // on both registrations.
    r.Register<UpgradeLevelIndicatorVC>();
    r.Register<IndicatorRowVC>();
    // Pause menu, game-over dialog and confirmations.
    r.Register<PauseButtonVC>();
    r.Register<PauseMenuVC>();
    r.Register<ToggleOptionVC>();
    r.Register<ConfirmDialogVC>();
    r.Register<GameOverDialogVC>();
    // Menus sliding in from their edge.
    r.Register<SlideInFromEdge>();
}

} // namespace tf::game
