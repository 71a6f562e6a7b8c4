/*
 * Enters the menu component classes into the engine's shared type registry, all through the single
 * function RegisterMenuTypes. The includes supply the class definitions that the Register template
 * is instantiated with.
 */
#include "game/presentation/menus/MenuTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/presentation/menus/AnimatedMenu.h"
#include "game/presentation/menus/DelayedOpenUp.h"
#include "game/presentation/menus/DisplayVersionNumber.h"
#include "game/presentation/menus/DontDestroyObject.h"
#include "game/presentation/menus/GeneralsSelection.h"
#include "game/presentation/menus/GeneralsSelectionButton.h"
#include "game/presentation/menus/HackedModeOption.h"
#include "game/presentation/menus/IconButtonHandler.h"
#include "game/presentation/menus/MainMenuButtonHandler.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/presentation/menus/MainMenuStartUp.h"
#include "game/presentation/menus/MenuCameraHandler.h"
#include "game/presentation/menus/MenuMovementSounds.h"
#include "game/presentation/menus/OpenUrl.h"
#include "game/presentation/menus/SecretBetaButton.h"
#include "game/presentation/menus/SecretButtonHandler.h"
#include "game/presentation/menus/SecretMainMenu.h"
#include "game/presentation/menus/SettingsMenuVC.h"

namespace tf::game {

// A new menu component needs its header included above and its own Register line here; without
// that line this function does not make the type's name known, and data that names it cannot rely
// on this call. Run it before loading menu data that refers to these types by name.
void RegisterMenuTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<MainMenuStartUp>();
    r.Register<MainMenuHandler>();
    r.Register<MainMenuButtonHandler>();
    r.Register<MenuCameraHandler>();
    r.Register<MenuMovementSounds>();
    r.Register<AnimatedMenu>();
    r.Register<DelayedOpenUp>();
    r.Register<DisplayVersionNumber>();
    r.Register<OpenUrl>();
    r.Register<DontDestroyObject>();
    r.Register<IconButtonHandler>();
    r.Register<GeneralsSelection>();
    r.Register<GeneralsSelectionButton>();
    r.Register<HackedModeOption>();
    r.Register<SecretMainMenu>();
    r.Register<SecretButtonHandler>();
    r.Register<SecretBetaButton>();
    r.Register<SettingsMenuVC>();
}

} // namespace tf::game
