/*
 * Connects the match rules to what the player sees. Awake finds the GameManager, creates the HUD,
 * then subscribes to the manager's events and to the screen shake requests of both teams; each
 * handler passes the request on to the HUD, scenery, sky or camera object it concerns. The targets
 * are read from their Refs at the time of the request, and a request whose target is missing is
 * dropped.
 */
#include "game/presentation/hud/MatchPresentation.h"

#include "engine/core/World.h"
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/hud/TurretBarVC.h"
#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/AgeSkyHandler.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MatchPresentation)

void MatchPresentation::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManager", gameManager);
    v("hudPrefab", hudPrefab);
    v("hudVC", hudVC);
    v("scrollRectOverlay", scrollRectOverlay);
    v("cameraManager", cameraManager);
    v("ageBackgroundManager", ageBackgroundManager);
    v("ageSkyHandler", ageSkyHandler);
}

MatchPresentation* MatchPresentation::Of(const GameManager* gm) {
    return gm ? gm->GetComponent<MatchPresentation>() : nullptr;
}

void MatchPresentation::Awake() {
    if (!gameManager) gameManager = GetComponent<GameManager>();
    GameManager* gm = gameManager.Get();
    if (GameObject* prefab = hudPrefab.Get()) {
        GameObject* hud = world()->Instantiate(*prefab, Vec3{}, Quat::Identity());
        hudVC = hud->GetComponent<HUDVC>();
        // Assigned once Instantiate has returned, so HUD code running within that call cannot
        // count on this value.
        if (HUDVC* h = hudVC.Get()) h->gameManager = gm;
        // The battlefield scroll overlay lies in the HUD's screen layer unless the scene names another.
        if (!scrollRectOverlay.Get()) scrollRectOverlay = hud->GetComponentInChildren<ScrollRectOverlay>();
    }
    // Without a manager the HUD above can still exist, but there are no events to subscribe to.
    if (!gm) return;
    gm->DidChangeWorldAge.Add(this, [this](int age) { ShowWorldAge(age); });
    gm->DidAskSpellBackgroundEffect.Add(this, [this](bool isAI) { StartSpellBackgroundEffect(isAI); });
    gm->DidAskAge6SpellEffect.Add(this, [this](bool isAI) { StartAge6SpellEffect(isAI); });
    gm->DidAskTurretMenu.Add(this, [this] { PresentTurretMenu(); });
    gm->DidAskTogglePauseMenu.Add(this, [this] { PauseMenu(false); });
    gm->DidAskOpenPauseMenu.Add(this, [this] { PauseMenu(true); });
    // The answer goes back through the reference argument, which is overwritten with false when
    // there is no dialog.
    gm->DidAskResignDefeatDialog.Add(this, [this](bool& shown) { shown = PresentResignDefeatDialog(); });
    ListenTo(gm->player.Get());
    ListenTo(gm->AI.Get());
}

// Both sides get the same handler, so a shake does not depend on which team asked for it.
void MatchPresentation::ListenTo(Team* team) {
    if (!team) return;
    team->didAskScreenShake.Add(
        this, [this](float duration, float magnitude) { ShakeScreen(duration, magnitude); });
}

// Scenery and sky are updated independently, so a scene may have either one without the other.
void MatchPresentation::ShowWorldAge(int age) {
    if (AgeBackgroundManager* scenery = ageBackgroundManager.Get()) scenery->NewAge(age);
    if (AgeSkyHandler* sky = ageSkyHandler.Get()) sky->NewAge(age);
}

void MatchPresentation::StartSpellBackgroundEffect(bool isAI) {
    if (AgeBackgroundManager* scenery = ageBackgroundManager.Get()) scenery->StartSpellBackgroundEffect(isAI);
}

void MatchPresentation::StartAge6SpellEffect(bool isAI) {
    if (AgeBackgroundManager* scenery = ageBackgroundManager.Get()) scenery->StartAge6SpellEffect(isAI);
}

void MatchPresentation::PresentTurretMenu() {
    if (HUDVC* hud = hudVC.Get())
        if (TurretBarVC* bar = hud->turretBarVC.Get()) bar->PresentTurretMenu();
}

// False comes back before anything is shown, so the caller can tell that no dialog was presented.
bool MatchPresentation::PresentResignDefeatDialog() {
    HUDVC* hud = hudVC.Get();
    GameOverDialogVC* dialog = hud ? hud->gameOverDialogVC.Get() : nullptr;
    if (!dialog) return false;
    dialog->PresentGameOverMenu(false);
    dialog->ShowAdToMainMenu();
    return true;
}

// Only an open request passes a state; the other call leaves the choice to TogglePauseMenu.
// Without a HUD or its pause button the request has no effect.
void MatchPresentation::PauseMenu(bool open) {
    HUDVC* hud = hudVC.Get();
    PauseButtonVC* pause = hud ? hud->pauseButtonVC.Get() : nullptr;
    if (!pause) return;
    if (open)
        pause->TogglePauseMenu(true);
    else
        pause->TogglePauseMenu();
}

void MatchPresentation::ShakeScreen(float duration, float magnitude) {
    // The shake runs as this object's routine, so it ends with the match.
    if (CameraManager* camera = cameraManager.Get()) StartRoutine(camera->Shake(duration, magnitude));
}

} // namespace tf::game
