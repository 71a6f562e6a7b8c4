#pragma once
// TurretBarVC: the HUD's turret button. Opens the turret menu beside the player's base (placing it there on
// the first opening and bringing the camera back to the base) and closes it again; the turret button drawn on
// the base is hidden exactly while the menu shows.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BetterToggleButton;
class Team;
class TurretManager;
class TurretMenuVC;

class TurretBarVC : public Component {
    TF_COMPONENT(TurretBarVC, Component)
public:
    Ref<Team> team;                   // the player's, set by the HUD controller
    Ref<TurretManager> turretManager; // the player's, set by the HUD controller
    Ref<TurretMenuVC> turretMenuVC;   // set by the HUD controller
    AudioClipRef openSound;
    AudioClipRef closeSound;
    Ref<BetterToggleButton> turretButton;
    bool alreadyPlaced = false; // the menu has been put beside the base

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TurretBarVC>& t);

    bool MenuShown() const;
    // Bound to the HUD's turret button.
    void ToggleTurretMenu();
    void PresentTurretMenu();
    void DismissTurretMenu();
    // First presentation only: the menu goes above the fourth tower block, half a screen-half above the
    // camera.
    void PlaceMenuInWorldOnce();
};

} // namespace tf::game
