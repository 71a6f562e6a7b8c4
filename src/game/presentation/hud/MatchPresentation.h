#pragma once
// MatchPresentation: the interface's half of the match controller, on the controller's object. At start-up
// it creates the HUD from `hudPrefab` and hands it the controller; then it carries out what the controller
// and the two sides ask to be shown: the pause menu (back key, focus loss), the turret menu (the turret
// button on the player's base), the scenery and sky of the world age, the sky effects of the special spells
// the camera shakes of heavy blows and the defeat dialog of a resign after a long match. The rules raise
// these as notifications and never wait for them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class AgeBackgroundManager;
class AgeSkyHandler;
class CameraManager;
class GameManager;
class HUDVC;
class ScrollRectOverlay;
class Team;

class MatchPresentation : public Component {
    TF_COMPONENT(MatchPresentation, Component)
public:
    Ref<GameManager> gameManager; // the match controller; the one on this object when unset
    Ref<GameObject> hudPrefab;
    Ref<HUDVC> hudVC; // the created HUD
    Ref<ScrollRectOverlay> scrollRectOverlay;
    Ref<CameraManager> cameraManager;
    Ref<AgeBackgroundManager> ageBackgroundManager; // the world scenery
    Ref<AgeSkyHandler> ageSkyHandler;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // The presentation of `gameManager`'s match: the one on its object; null without one.
    static MatchPresentation* Of(const GameManager* gameManager);

    void ShowWorldAge(int age);
    void StartSpellBackgroundEffect(bool isAI);
    void StartAge6SpellEffect(bool isAI);
    void PresentTurretMenu();
    // `open`: opens it (a paused or unfocused application); otherwise toggles it (the back key).
    void PauseMenu(bool open);
    void ShakeScreen(float duration, float magnitude);
    // A resign after a long match: the defeat dialog and its way to the main menu; false without a dialog.
    bool PresentResignDefeatDialog();

private:
    void ListenTo(Team* team);
};

} // namespace tf::game
