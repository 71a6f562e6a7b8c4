/*
 * Opens and closes the upgrades screen by showing and hiding its holder. The holder's visibility
 * is the only record of the open state, so each decision asks MenuShown and no separate flag can
 * go stale. Presenting an open menu or dismissing a closed one does nothing, which keeps the
 * sounds and the button's toggle to real changes.
 */
#include "game/presentation/hud/UpgradesButtonVC.h"
#include "game/rules/core/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/UpgradesVC.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UpgradesButtonVC)

void UpgradesButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("upgradesVC", upgradesVC);
    v("gameManager", gameManager);
    v("upgradeMenuHolder", upgradeMenuHolder);
    v("upgradeToggleOpenMeEffectAnimator", upgradeToggleOpenMeEffectAnimator);
    v("toggleButton", toggleButton);
    v("openSound", openSound);
    v("closeSound", closeSound);
}

void UpgradesButtonVC::DeclareOperations(OpTable<UpgradesButtonVC>& t) {
    t.Add("OnUpgradeButtonPressed", &UpgradesButtonVC::OnUpgradeButtonPressed);
    t.Add("PresentUpgradeMenu", &UpgradesButtonVC::PresentUpgradeMenu);
    t.Add("DismissUpgadeMenu", &UpgradesButtonVC::DismissUpgadeMenu);
    t.Add("FlashResearchNeeded", &UpgradesButtonVC::FlashResearchNeeded);
}

void UpgradesButtonVC::Awake() {
    // Replaces whatever VisitFields loaded, so the toggle has to sit on this same object.
    toggleButton = GetComponent<BetterToggleButton>();
}

bool UpgradesButtonVC::MenuShown() const {
    return MenuLinks::Shown(upgradeMenuHolder.Get());
}

void UpgradesButtonVC::OnUpgradeButtonPressed() {
    if (MenuShown())
        DismissUpgadeMenu();
    else
        PresentUpgradeMenu();
}

void UpgradesButtonVC::PresentUpgradeMenu() {
    if (MenuShown()) return;
    // Has to run while this holder is still hidden: after the Show below, a dismissal of all menus
    // could close the screen just opened.
    if (HUDVC* hud = MenuLinks::Hud(gameManager.Get())) hud->DismissAllMenus();
    MenuLinks::PlayUISound(openSound);
    if (BetterToggleButton* b = toggleButton.Get()) b->SetSelected(true);
    MenuLinks::Show(upgradeMenuHolder.Get(), true);
}

void UpgradesButtonVC::DismissUpgadeMenu() {
    // Lets a caller dismiss without asking first: a closed menu plays no sound.
    if (!MenuShown()) return;
    MenuLinks::PlayUISound(closeSound);
    if (BetterToggleButton* b = toggleButton.Get()) b->SetSelected(false);
    MenuLinks::Show(upgradeMenuHolder.Get(), false);
}

void UpgradesButtonVC::FlashResearchNeeded() {
    // With the screen open the hint belongs inside it, so the screen chooses what to flash;
    // otherwise the effect on this button is triggered.
    if (MenuShown()) {
        if (UpgradesVC* screen = upgradesVC.Get()) screen->FlashResearchUnlock();
        return;
    }
    if (Animator* effect = upgradeToggleOpenMeEffectAnimator.Get()) effect->SetTrigger("flash");
}

} // namespace tf::game
