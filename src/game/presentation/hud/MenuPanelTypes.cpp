/*
 * Adds the component classes of the turret menu, upgrades screen, pause menu and game-over dialog
 * to the one shared TypeRegistry, so that data files can refer to them by type name. It is a
 * single free function that keeps no state of its own; what it leaves behind is the registry's
 * entries. The class headers are included because each Register call is instantiated on the class
 * itself.
 */
#include "game/presentation/hud/MenuPanelTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/hud/ConfirmDialogVC.h"
#include "game/presentation/hud/ExpandConfirmationPanelVC.h"
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/presentation/hud/IndicatorRowVC.h"
#include "game/presentation/hud/InfoPanelVC.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/PauseMenuVC.h"
#include "game/presentation/hud/SlideInFromEdge.h"
#include "game/presentation/hud/ToggleOptionVC.h"
#include "game/presentation/hud/TowerButtonIconVC.h"
#include "game/presentation/hud/TowerButtonStateVC.h"
#include "game/presentation/hud/TowerButtonVC.h"
#include "game/presentation/hud/TurretBarVC.h"
#include "game/presentation/hud/TurretBaseBuyButton.h"
#include "game/presentation/hud/TurretInfoPanelVC.h"
#include "game/presentation/hud/TurretMenuVC.h"
#include "game/presentation/hud/UpgradeGroupButtonVC.h"
#include "game/presentation/hud/UpgradeLevelIndicatorVC.h"
#include "game/presentation/hud/UpgradesButtonVC.h"
#include "game/presentation/hud/UpgradesVC.h"
#include "game/presentation/hud/WorldButton.h"

namespace tf::game {

// A new panel component that data files name needs its header above and a Register line here. The
// groups only help the reader, as no call uses the result of another.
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
    r.Register<WorldButton>();
    // Upgrades screen.
    r.Register<UpgradesButtonVC>();
    r.Register<UpgradesVC>();
    r.Register<UpgradeGroupButtonVC>();
    r.Register<InfoPanelVC>();
    r.Register<UpgradeLevelIndicatorVC>();
    r.Register<IndicatorRowVC>();
    // Pause menu, game-over dialog and confirmations.
    r.Register<PauseButtonVC>();
    r.Register<PauseMenuVC>();
    r.Register<ToggleOptionVC>();
    // PauseMenuVC::Awake fetches this component from the dialog object it instantiates from its
    // template.
    r.Register<ConfirmDialogVC>();
    r.Register<GameOverDialogVC>();
    // Menus sliding in from their edge.
    r.Register<SlideInFromEdge>();
}

} // namespace tf::game
