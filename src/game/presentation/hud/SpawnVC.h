#pragma once
// SpawnVC: the row of five unit buttons at the bottom of the HUD and the info bar above it. A tap queues the
// current age's unit of that type through the match controller; the HUD feeds back the outcome (flashes,
// counters, training timers). The info bar shows one card per unit type.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Animator;
class CanvasGroup;
class RectTransform;
} // namespace tf

namespace tf::game {

class Army;
class BetterToggleButton;
class GameManager;
class SpawnButtonVC;
class Unit;
class UnitInfoPanelVC;
class UpgradeManager;

struct SpawnAppearanceSettings {
    // Also show a full overlay on buttons whose units wait in the queue behind another type.
    bool showCooldownWhileWaiting = false;
    void VisitFields(FieldVisitor& v) { v("showCooldownWhileWaiting", showCooldownWhileWaiting); }
};

class SpawnVC : public Component {
    TF_COMPONENT(SpawnVC, Component)
public:
    using UnitType = GlobalVariables::UnitType;

    SpawnAppearanceSettings spawnAppearanceSettings;
    Ref<SpawnButtonVC> buttonPrefab;            // template of one button
    Ref<GameObject> spawnButtonsContainerPanel; // the row
    Ref<UnitInfoPanelVC> unitInfoPanelPrefab;   // template of one card
    Ref<RectTransform> unitInfoPanelsContainer;
    Ref<CanvasGroup> tooltipBar;         // the info bar; blocking the pointer means open
    Ref<Animator> tooltipToggleAnimator; // bool "open"
    Ref<SpawnButtonVC> infantryButton, supportButton, antiArmorButton, armoredButton, specialButton;
    std::vector<Ref<SpawnButtonVC>> spawnButtons; // infantry, support, anti-armour, armoured, special
    Ref<BetterToggleButton> infoButton;
    std::map<UnitType, Ref<UnitInfoPanelVC>> infoPanels;
    Ref<GameManager> gameManager;       // set by the HUD
    Ref<UpgradeManager> upgradeManager; // the player's, set by the HUD

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SpawnVC>& t);
    // Creates the five buttons and the five cards.
    void Awake() override;
    void Start() override { UpdateUnits(); }
    // Shows on each button whether the player's gold pays for its unit.
    void Update() override;

    void SpawnButtonPressed(UnitType unitType);
    // Bound to the info button.
    void OnInfoButtonPressed();
    void DismissInfoPanel();
    bool InfoPanelOpen() const;
    void UpdateUnits();
    void StartSpawnTimer(Unit* unit);
    void UpdateQueueCounters(const Army& army);
    SpawnButtonVC* SpawnButtonForUnitType(UnitType unitType) const;
};

} // namespace tf::game
