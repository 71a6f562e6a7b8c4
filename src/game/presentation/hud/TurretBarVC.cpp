/*
 * Opens and closes the turret menu and keeps the HUD button, the button on the base and the sounds
 * in step with it. Whether the menu is open is read from the menu object's own active flag, so
 * there is no second state to maintain. The first opening also positions the menu and makes its
 * initial selection; alreadyPlaced keeps later openings from doing so again.
 */
#include "game/presentation/hud/TurretBarVC.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/TurretMenuVC.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretBarVC)

void TurretBarVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("turretManager", turretManager);
    v("turretMenuVC", turretMenuVC);
    v("openSound", openSound);
    v("closeSound", closeSound);
    v("turretButton", turretButton);
    v("alreadyPlaced", alreadyPlaced);
}

void TurretBarVC::DeclareOperations(OpTable<TurretBarVC>& t) {
    t.Add("ToggleTurretMenu", &TurretBarVC::ToggleTurretMenu);
    t.Add("PresentTurretMenu", &TurretBarVC::PresentTurretMenu);
    t.Add("DismissTurretMenu", &TurretBarVC::DismissTurretMenu);
    t.Add("PlaceMenuInWorldOnce", &TurretBarVC::PlaceMenuInWorldOnce);
}

bool TurretBarVC::MenuShown() const {
    const TurretMenuVC* menu = turretMenuVC.Get();
    return menu && menu->gameObject().activeSelf();
}

void TurretBarVC::ToggleTurretMenu() {
    if (MenuShown())
        DismissTurretMenu();
    else
        PresentTurretMenu();
}

void TurretBarVC::PresentTurretMenu() {
    TurretMenuVC* menu = turretMenuVC.Get();
    // Presenting an open menu does nothing, so the sound is not repeated and the camera is not
    // moved again.
    if (!menu || MenuShown()) return;
    Team* t = team.Get();
    GameManager* gm = t ? t->gameManager.Get() : nullptr;
    // This runs while our menu is still inactive, so a DismissTurretMenu reached from here would
    // return at once.
    if (HUDVC* hud = MenuLinks::Hud(gm)) hud->DismissAllMenus();
    PlaceMenuInWorldOnce();
    if (BetterToggleButton* b = turretButton.Get()) b->SetSelected(true);
    if (gm) MenuLinks::Show(gm->turretMenuWorldButton.Get(), false);
    menu->gameObject().SetActive(true);
    // The battle camera scrolls back to the player's tower.
    MatchPresentation* match = MatchPresentation::Of(gm);
    if (CameraManager* camera = match ? match->cameraManager.Get() : nullptr) camera->ResetToPlayerBase();
    MenuLinks::PlayUISound(openSound);
}

void TurretBarVC::DismissTurretMenu() {
    TurretMenuVC* menu = turretMenuVC.Get();
    if (!menu || !MenuShown()) return;
    if (BetterToggleButton* b = turretButton.Get()) b->SetSelected(false);
    Team* t = team.Get();
    if (GameManager* gm = t ? t->gameManager.Get() : nullptr)
        MenuLinks::Show(gm->turretMenuWorldButton.Get(), true);
    MenuLinks::PlayUISound(closeSound);
    menu->gameObject().SetActive(false);
}

void TurretBarVC::PlaceMenuInWorldOnce() {
    if (alreadyPlaced) return;
    TurretMenuVC* menu = turretMenuVC.Get();
    const TurretManager* manager = turretManager.Get();
    if (!menu || !manager) return;
    // Set once both references are known to exist; if either is missing, the placement is left for
    // a later opening.
    alreadyPlaced = true;
    // The fourth block (the top of a full column); a shorter column uses its last block.
    const TowerBlock* anchor = nullptr;
    // Each non-null block replaces the previous anchor: six blocks give index 3, two give index 1,
    // and empty slots are passed over.
    for (size_t i = 0; i < manager->towers.size() && i < 4; ++i)
        if (const TowerBlock* b = manager->towers[i].Get()) anchor = b;
    const Camera* camera = Camera::Main();
    const float x = anchor ? anchor->transform().position().x : menu->transform().position().x;
    // With the camera at y 2 and an orthographic size of 5, the menu goes to 2 + 0.5 * 5 = 4.5.
    // Without a camera it keeps its own height.
    const float y = camera ? camera->transform().position().y + 0.5f * camera->OrthographicSize()
                           : menu->transform().position().y;
    MenuLinks::PlaceAtWorld(menu->transform(), Vec3{x, y, 0});
    // The buttons are brought up to date with their blocks before one of them is selected.
    menu->UpdateTowerButtons();
    menu->MakeFirstOpeningSelection();
}

} // namespace tf::game
