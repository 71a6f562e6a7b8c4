#pragma once
// HUDVC: the controller on the root of the HUD. When created it builds the HUD's menus from their templates;
// on its first frame (before any panel's own start-up) it hands every panel the model objects it needs and
// subscribes to the notifications of both teams, the player's army and both bases; each notification then
// becomes feedback on the right panel. It never calls the game model itself: the panels do, and the outcome
// comes back here as a notification carrying a result.
//
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"

namespace tf {
class Canvas;
class Label;
} // namespace tf

namespace tf::game {

class DebugPanelVC;
class DoorUnit;
class ExperienceVC;
class GameManager;
class GameOverDialogVC;
class GoldDisplayVC;
class HealthBarVC;
class PauseButtonVC;
class PauseMenuVC;
class PopulationDisplayVC;
class SpawnVC;
class SpeedToggleButtonVC;
class TurretBarVC;
class TurretMenuVC;
class TutorialOverlayVC;
class UpgradesButtonVC;
class UpgradesVC;

class HUDVC : public Component {
    TF_COMPONENT(HUDVC, Component)
public:
    static constexpr const char* kHudTag = "HUD";

    Ref<SpawnVC> spawnVC;
    Ref<TurretBarVC> turretBarVC;
    Ref<UpgradesButtonVC> upgradeButtonVC;
    Ref<PauseButtonVC> pauseButtonVC;
    Ref<SpeedToggleButtonVC> speedToggleButtonVC;
    Ref<GameManager> gameManager; // set by the match controller right after creating the HUD
    Ref<GoldDisplayVC> goldDisplayVC;
    Ref<PopulationDisplayVC> populationDisplayVC;
    Ref<ExperienceVC> experienceVC;
    Ref<HealthBarVC> playerHealthBarVC;
    Ref<HealthBarVC> opponentHealthBarVC;
    Ref<TutorialOverlayVC> tutorialOverlayVC;
    bool tutorialOnFirstMatch = false; // also show the tutorial when the store says it was never seen
    std::vector<Ref<GameObject>> otherHudObjects; // shown and hidden with the panels (the follow button)
    Ref<DebugPanelVC> debugPanel;
    Ref<GameObject> upgradeMenuPrefab;
    Ref<UpgradesVC> upgradesVC; // created from upgradeMenuPrefab
    Ref<GameObject> upgradeMenuHolder;
    Ref<Canvas> worldSpaceCanvas;
    Ref<Canvas> screenSpaceCanvas;
    Ref<GameObject> turretMenuPrefab;
    Ref<TurretMenuVC> turretMenuVC;
    Ref<GameObject> pauseMenuPrefab;
    Ref<PauseMenuVC> pauseMenuVC;
    Ref<GameObject> pauseMenuHolder;
    Ref<GameObject> gameOverDialogPrefab;
    Ref<GameOverDialogVC> gameOverDialogVC;
    Ref<GameObject> gameOverMenuHolder;
    Ref<Label> gameOverLoadingText;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<HUDVC>& t);
    // Creation: the upgrades screen, the pause menu, the game-over dialog and the turret menu.
    void Awake() override;
    // Start-up: wiring (see the file comment). Runs before the panels' own start-up.
    void Start() override;
    void OnDestroy() override;

    void DismissAllMenus();
    // Shows or hides the counters and buttons (the game-over dialog hides them); the upgrades button goes
    // with the turret bar.
    void EnableHudShown(bool show);
    // Diagnostic hook for the panels' event lines; writes nothing.
    void LogToDebugLog(const std::string& content) { (void)content; }

    // Notification handlers.
    void DidAttemptQueueUnit(Unit* unit, QueueUnitResult result);
    void DidStartSpawnUnit(Unit* unit);
    void DidFinishSpawnUnit(Unit* unit);
    void DidLoseUnit(Unit* unit);
    void DidChangeGold(Team* team, int delta);
    void DidChangeExp(Team* team, int delta);
    void DidAttemptIncreaseAge(UpgradeAgeResult result, Team* team);
    void DidAttemptPerformResearch(PerformResearchResult result, Team* team, Upgrade* upgrade);
    void DidAttemptCastSpell(CastSpellResult result, Team* team, Spell* spell);
    void DidAttemptBuyTower(BuyTowerBlockResult result, Team* team);
    void DidAttemptBuyTurret(BuyTurretResult result, Team* team, TurretUnit* turret, TowerBlock* tower);
    void DidAttemptSellTurret(SellTurretResult result, Team* team, TurretUnit* turret);
    void DidTakeBaseDamage(DoorUnit* base, int damage);
    void DidEndGame(DoorUnit* base);
    void DidToggleSpeedSetting(GlobalVariables::WorldSpeed oldSpeed);
    void DidTouchBackground();

    Team* PlayerTeam() const;
    Team* AITeam() const;

private:
    void ScaleWorldSpaceCanvas();
    void Subscribe();
    void HandOutReferences();
    int settingsListeners_[3] = {0, 0, 0};
    double matchSeconds_ = 0; // real time the match ran, pauses left out
    int enemyKills_ = 0;      // the AI's units that fell
    bool matchOver_ = false;

public:
    double MatchSeconds() const { return matchSeconds_; }
    int EnemyKills() const { return enemyKills_; }
    // Counts the match's running time.
    void Update() override;
};

} // namespace tf::game
