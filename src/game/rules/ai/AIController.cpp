/*
 * Chooses, creates and steps the opponent of the AI side. Awake settles the opponent, Start
 * creates its controller from the matching template, and Update passes frames on to it. When Start
 * gives up, `general` stays empty and the later calls do nothing beyond a warning.
 */
#include "game/rules/ai/AIController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/ai/BaseAISpawner.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AIController)

void AIController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManger", gameManger);
    v("turretManager", turretManager);
    v("general", general);
    v("spawnUnits", spawnUnits);
    v("opponent", opponent);
    v("opponentAI", opponentAI);
    v("isDevMode", isDevMode);
    v("worldDropper", worldDropper);
    v("team", team);
}

// Invoke in Start and the base's call find these methods by their text names, so a rename must be
// made in both places.
void AIController::DeclareOperations(OpTable<AIController>& t) {
    t.Add("CreateWorldDropper", &AIController::CreateWorldDropper);
    t.Add("ReleaseTheGeneral", &AIController::ReleaseTheGeneral);
}

// In developer mode the choice is also written to GlobalVariables, so code that reads the opponent
// there agrees with this controller.
void AIController::Awake() {
    team = GetComponent<Team>();
    if (isDevMode)
        GlobalVariables::SetGeneralsMode(true, opponent);
    else
        opponent = GlobalVariables::opponent;
}

void AIController::Start() {
    Team* t = team.Get();
    if (t) {
        // References already set on this component win; the team only fills the gaps.
        if (!gameManger) gameManger = t->gameManager;
        if (!turretManager) turretManager = t->turretManager;
    }
    GameObject* chosen = opponentAI.ForOpponent(opponent);
    if (!chosen) {
        Log::Error("AIController: no opponent template for " + EnumName(opponent) +
                   " (opponentAI); the AI is idle");
        return;
    }
    // Hades' units take the ghost look: the flag is set before his controller exists.
    if (opponent == GlobalVariables::AIOpponent::Hades && t) t->beGhosts = true;
    GameObject* made = world()->Instantiate(*chosen, std::nullopt, std::nullopt, &transform());
    general = made->GetComponent<BaseAISpawner>();
    BaseAISpawner* g = general.Get();
    if (!g) {
        Log::Error("AIController: opponent template '" + chosen->name +
                   "' has no BaseAISpawner; the AI is idle");
        return;
    }
    // Setup comes before the first ActionUpdate, which needs `general` to be set.
    g->Setup(gameManger.Get(), turretManager.Get(), t, spawnUnits);
    // The delay counts from here: a speech of 5 seconds puts the dropper at 7 seconds. The Default
    // opponent gets none.
    if (opponent != GlobalVariables::AIOpponent::Default && worldDropper)
        Invoke("CreateWorldDropper", g->SpeechTime() + kWorldDropperDelay);
}

void AIController::Update() {
    if (GlobalVariables::gamePaused) return;
    if (BaseAISpawner* g = general.Get()) g->ActionUpdate();
}

void AIController::ReleaseTheGeneral() {
    if (BaseAISpawner* g = general.Get())
        g->ReleaseTheGeneral();
    else
        Log::Warning("AIController: the base fell in generals mode but no opponent controller runs");
}

void AIController::CreateWorldDropper() {
    if (const GameObject* dropper = worldDropper.Get())
        world()->Instantiate(*dropper, Vec3{}, transform().localRotation());
}

} // namespace tf::game
