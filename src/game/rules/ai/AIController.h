#pragma once
// AIController: the driver of the AI side, on the AI team's scene object. When created it settles which
// opponent is played; when the match starts it creates that opponent's controller from its template (as a
// child), hands it the match controller, the AI team's tower column and the team, and from then on steps it
// once per unpaused frame. In generals matches it also creates the world item dropper once, 2 seconds after
// the general's speech.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/ai/Opponents.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class BaseAISpawner;
class GameManager;
class Team;
class TurretManager;

class AIController : public Component {
    TF_COMPONENT(AIController, Component)
public:
    static constexpr float kWorldDropperDelay = 2; // seconds after the speech

    Ref<GameManager> gameManger;      // passed on to the opponent controller (the team's when unset)
    Ref<TurretManager> turretManager; // the AI team's, passed on (the team's when unset)
    Ref<BaseAISpawner> general;       // the opponent controller created at start
    bool spawnUnits = true;           // passed on to the opponent controller's Setup
    GlobalVariables::AIOpponent opponent = GlobalVariables::AIOpponent::Default;
    Opponents opponentAI;         // the eleven opponent controller templates
    bool isDevMode = false;       // developer override: this controller's `opponent` is played
    Ref<GameObject> worldDropper; // the world item dropper created in generals matches (none: not created)
    Ref<Team> team;               // the Team on the same scene object

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AIController>& t);

    // The team, and the opponent: this controller's in developer mode, else the menu's choice.
    void Awake() override;
    // Creates and sets up the opponent controller.
    void Start() override;
    // Steps the opponent controller unless the game is paused.
    void Update() override;

    // The AI base fell in generals mode (the base calls this by name on its team's aiController): the
    // opponent controller (`general`) brings the general onto the field.
    void ReleaseTheGeneral();
    // The world item dropper at the world origin with the controller's local rotation.
    void CreateWorldDropper();
};

} // namespace tf::game
