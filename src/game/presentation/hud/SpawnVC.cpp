/*
 * Builds the unit buttons and info cards, passes taps to the GameManager and repaints the buttons
 * from the state of the match. Awake clones the templates, and UpdateUnits, first run from Start,
 * gives each button the unit of the player's current age; Update then compares that unit's cost
 * with the player's gold. Buttons and cards are paired by unit type, through unitType and the
 * infoPanels map. StartSpawnTimer and UpdateQueueCounters are driven from outside and can both
 * fill a button's training overlay.
 */
#include "game/presentation/hud/SpawnVC.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/publisher/GameEntry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/SpawnButtonVC.h"
#include "game/presentation/hud/UnitInfoPanelVC.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpawnVC)

void SpawnVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("spawnAppearanceSettings", spawnAppearanceSettings);
    v("buttonPrefab", buttonPrefab);
    v("spawnButtonsContainerPanel", spawnButtonsContainerPanel);
    v("unitInfoPanelPrefab", unitInfoPanelPrefab);
    v("unitInfoPanelsContainer", unitInfoPanelsContainer);
    v("tooltipBar", tooltipBar);
    v("tooltipToggleAnimator", tooltipToggleAnimator);
    v("infantryButton", infantryButton);
    v("supportButton", supportButton);
    v("antiArmorButton", antiArmorButton);
    v("armoredButton", armoredButton);
    v("specialButton", specialButton);
    v("spawnButtons", spawnButtons);
    v("infoButton", infoButton);
    v("gameManager", gameManager);
    v("upgradeManager", upgradeManager);
}

void SpawnVC::DeclareOperations(OpTable<SpawnVC>& t) {
    t.Add("OnInfoButtonPressed", &SpawnVC::OnInfoButtonPressed);
    t.Add("DismissInfoPanel", &SpawnVC::DismissInfoPanel);
    t.Add("UpdateUnits", &SpawnVC::UpdateUnits);
}

void SpawnVC::Awake() {
    SpawnButtonVC* prefab = buttonPrefab.Get();
    GameObject* row = spawnButtonsContainerPanel.Get();
    // Both the template and the row are needed. Without one of them no button is made, and the
    // slots and spawnButtons keep what they held before.
    if (prefab && row) {
        // Left to right: infantry, support, anti-armour, armoured, special.
        auto make = [&](Ref<SpawnButtonVC>& slot, UnitType type, const char* name) {
            SpawnButtonVC* button =
                world()->Instantiate(*prefab, std::nullopt, std::nullopt, &row->transform());
            button->gameObject().name = name;
            button->gameObject().SetActive(true);
            button->unitType = type;
            slot = button;
        };
        make(infantryButton, UnitType::Infantry, "InfantryButton");
        make(supportButton, UnitType::Support, "SupportButton");
        make(antiArmorButton, UnitType::AntiArmor, "AntiArmorButton");
        make(armoredButton, UnitType::Armor, "ArmoredButton");
        make(specialButton, UnitType::Special, "SpecialButton");
        // Replaces whatever list was loaded with the new buttons. The named slots and this list
        // refer to the same five objects, so a change to one set must be made to the other.
        spawnButtons = {infantryButton, supportButton, antiArmorButton, armoredButton, specialButton};
        for (auto& button : spawnButtons) {
            // Clearing first leaves this panel as the only listener at this point, so one tap asks
            // for one unit.
            button->spawnButtonPressedDelegate.Clear();
            button->spawnButtonPressedDelegate.Add(this, [this](UnitType t) { SpawnButtonPressed(t); });
        }
    }
    UnitInfoPanelVC* card = unitInfoPanelPrefab.Get();
    RectTransform* cards = unitInfoPanelsContainer.Get();
    if (card && cards) {
        for (UnitType type : {UnitType::Infantry, UnitType::Support, UnitType::AntiArmor, UnitType::Armor,
                              UnitType::Special}) {
            UnitInfoPanelVC* panel =
                world()->Instantiate(*card, std::nullopt, std::nullopt, &cards->transform());
            panel->gameObject().name = EnumName(type) + "Card";
            panel->gameObject().SetActive(true);
            // infoPanels is not among the visited fields; it is filled here, and UpdateUnits finds
            // a button's card by this key.
            infoPanels[type] = panel;
        }
    }
}

void SpawnVC::Update() {
    GameManager* gm = gameManager.Get();
    const Team* player = gm ? gm->player.Get() : nullptr;
    if (!player) return;
    // Gold equal to the cost is enough: at a cost of 50, 50 gold shows the unit as affordable and
    // 49 does not. A button without a unit keeps its last look.
    for (const Ref<SpawnButtonVC>& ref : spawnButtons)
        if (SpawnButtonVC* button = ref.Get())
            if (const Unit* unit = button->unit.Get())
                button->ShowAffordable(player->CurrentGold() >= unit->cost);
}

void SpawnVC::SpawnButtonPressed(UnitType unitType) {
    Log::Info(std::string("spawn button of type pressed : ") + EnumName(unitType));
    // The request goes out even when the button looks locked or unaffordable, since neither is
    // tested here.
    if (GameManager* gm = gameManager.Get()) gm->SpawnUnit(unitType);
}

bool SpawnVC::InfoPanelOpen() const {
    // The bar's blocksRaycasts is the single record of being open; no separate flag has to be kept
    // in step. A missing bar counts as closed.
    CanvasGroup* bar = tooltipBar.Get();
    return bar && bar->blocksRaycasts;
}

void SpawnVC::OnInfoButtonPressed() {
    if (InfoPanelOpen()) {
        DismissInfoPanel();
        return;
    }
    // Done before the bar is marked open: if the dismissal reaches this panel as well,
    // DismissInfoPanel finds it closed and returns without touching anything.
    if (HUDVC* hud = GetComponentInParent<HUDVC>()) hud->DismissAllMenus();
    if (CanvasGroup* bar = tooltipBar.Get()) bar->SetBlocksRaycasts(true);
    if (Animator* a = tooltipToggleAnimator.Get()) a->SetBool("open", true);
    if (BetterToggleButton* b = infoButton.Get()) b->SetSelected(true);
    // Reached only when the bar is being opened; a press that closes it has already returned
    // above.
    GameEntry::Ad().ShowInterstitialAd();
    Log::Info("开");
}

void SpawnVC::DismissInfoPanel() {
    // A closed bar is left alone, so callers may dismiss without asking first.
    if (!InfoPanelOpen()) return;
    if (BetterToggleButton* b = infoButton.Get()) b->SetSelected(false);
    if (CanvasGroup* bar = tooltipBar.Get()) bar->SetBlocksRaycasts(false);
    if (Animator* a = tooltipToggleAnimator.Get()) a->SetBool("open", false);
}

void SpawnVC::UpdateUnits() {
    GameManager* gm = gameManager.Get();
    if (!gm) return;
    Team* player = gm->player.Get();
    // Without a player the units of age 1 are laid out, so the row can be filled before a player
    // is set.
    const int age = player ? player->CurrentAge() : 1;
    UpgradeManager* research = upgradeManager.Get();
    for (auto& slot : spawnButtons) {
        SpawnButtonVC* button = slot.Get();
        if (!button) continue;
        UnitInfoPanelVC* card = nullptr;
        if (auto it = infoPanels.find(button->unitType); it != infoPanels.end()) card = it->second.Get();
        GameObject* prefab = gm->GetUnitPrefab(button->unitType, age);
        Unit* unit = prefab ? prefab->GetComponent<Unit>() : nullptr;
        // A type with no unit in this age loses both its button and its card, and the loop goes on
        // with the next type.
        if (!unit) {
            button->gameObject().SetActive(false);
            if (card) card->gameObject().SetActive(false);
            continue;
        }
        // Needed because an earlier call may have hidden the pair for an age without this type.
        button->gameObject().SetActive(true);
        if (card) card->gameObject().SetActive(true);
        button->LayoutWith(unit);
        // No upgrade manager means nothing is locked. It also means that isLocked implies a
        // non-null research, which the card's update below relies on when it dereferences it.
        const bool isLocked = research && research->UnitTypeIsCurrentlyLocked(unit->ourUnitType);
        button->ShowUnitLocked(isLocked);
        if (card) card->UpdateWithUnit(unit, isLocked ? research->CurrentAgeUnitUnlockUpgrade() : nullptr);
    }
}

void SpawnVC::StartSpawnTimer(Unit* unit) {
    if (!unit) return;
    // Buttons are matched by type, not by the unit they display, so the unit in training may
    // differ from the template laid out on the button.
    for (auto& slot : spawnButtons)
        if (SpawnButtonVC* button = slot.Get(); button && button->unitType == unit->ourUnitType)
            button->StartSpawnTimerForUnit(unit);
}

void SpawnVC::UpdateQueueCounters(const Army& army) {
    const auto& queue = army.SpawnQueue();
    // The front of the queue decides which type counts as being served; an empty queue gives null,
    // and then no waiting overlay is drawn.
    const Unit* head = queue.empty() ? nullptr : queue.front().Get();
    for (auto& slot : spawnButtons) {
        SpawnButtonVC* button = slot.Get();
        if (!button) continue;
        const int count = army.QueueCountOfUnitType(button->unitType);
        button->UpdateQueueCount(count);
        // Example with the setting on: while support units wait behind an infantry unit at the
        // front, the support button is filled again at each call and the infantry button keeps
        // draining. Without the type test its progress would jump back to full.
        if (count > 0 && spawnAppearanceSettings.showCooldownWhileWaiting && head &&
            head->ourUnitType != button->unitType)
            button->ShowSpawnTimer();
    }
}

// Returns null when no button has this type, for instance when Awake had no template, so callers
// must check the result.
SpawnButtonVC* SpawnVC::SpawnButtonForUnitType(UnitType unitType) const {
    for (const auto& slot : spawnButtons)
        if (SpawnButtonVC* button = slot.Get(); button && button->unitType == unitType) return button;
    return nullptr;
}

} // namespace tf::game
