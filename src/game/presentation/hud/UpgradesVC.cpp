/*
 * Runs the research screen as group tabs over two reusable info panels. Awake makes the panels,
 * then Start gives the tabs their research lines and selects the first one; from then on a tab
 * press lays the panels out again. lastSelectedButton is the shared state that says whose lines
 * the panels show. A buy press goes from a panel to GameManager::PerformResearch, and DidUpgrade
 * and DidIncreaseAge bring the screen up to date. Update only refreshes what the player can
 * afford.
 */
#include "game/presentation/hud/UpgradesVC.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/InfoPanelVC.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/UpgradeGroupButtonVC.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UpgradesVC)

void UpgradesVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("upgradeManager", upgradeManager);
    v("gameManager", gameManager);
    v("infoPanelPrefab", infoPanelPrefab);
    v("leftInfoPanel", leftInfoPanel);
    v("rightInfoPanel", rightInfoPanel);
    v("doubleBacking", doubleBacking);
    v("singleBacking", singleBacking);
    v("masterButtons", masterButtons);
    v("infantryButton", infantryButton);
    v("supportButton", supportButton);
    v("antiArmorButton", antiArmorButton);
    v("armorButton", armorButton);
    v("turretButton", turretButton);
    v("goldButton", goldButton);
    v("unlockButton", unlockButton);
    v("UnlockUnitOpenMeEffectAnimator", UnlockUnitOpenMeEffectAnimator);
    v("infoPanelInstanceA", infoPanelInstanceA);
    v("infoPanelInstanceB", infoPanelInstanceB);
    v("selectSubGroupSound", selectSubGroupSound);
    v("unlockUnitSound", unlockUnitSound);
    v("upgradelevel1Sound", upgradelevel1Sound);
    v("upgradelevel2Sound", upgradelevel2Sound);
    v("upgradelevel3Sound", upgradelevel3Sound);
    v("lastSelectedButton", lastSelectedButton);
}

void UpgradesVC::DeclareOperations(OpTable<UpgradesVC>& t) {
    t.Add("OnCloseButton", &UpgradesVC::OnCloseButton);
    t.Add("DidIncreaseAge", &UpgradesVC::DidIncreaseAge);
    t.Add("UpdateLayout", &UpgradesVC::UpdateLayout);
    t.Add("FlashResearchUnlock", &UpgradesVC::FlashResearchUnlock);
    t.Add("LayoutForInfoPanelCount", &UpgradesVC::LayoutForInfoPanelCount);
}

// The panels are made here and not in Start, because Start already takes the bar colours from
// panel A and lays out the first tab.
void UpgradesVC::Awake() {
    InfoPanelVC* prefab = infoPanelPrefab.Get();
    if (!prefab) return;
    World& w = *world();
    auto make = [&](GameObject* parent) {
        auto* panel = w.Instantiate(*prefab, Vec3{}, Quat::Identity());
        if (parent) panel->transform().SetParent(&parent->transform(), false);
        // Both panels share one handler; the upgrade passed along tells which line was bought.
        panel->buyButtonPressedDelegate.Add(this, [this](Upgrade* u) { BuyButtonPressedDelegate(u); });
        return panel;
    };
    infoPanelInstanceA = make(leftInfoPanel.Get());
    infoPanelInstanceB = make(rightInfoPanel.Get());
    // Both panels and both backings stay hidden until a tab is laid out.
    LayoutForInfoPanelCount(0);
}

// The tabs get pointers to the manager's own upgrades, so a level gained there is visible to them
// without assigning again. Only the unlock line depends on the age, and DidIncreaseAge replaces
// it.
void UpgradesVC::AssignUpgrades() {
    UpgradeManager* research = upgradeManager.Get();
    if (!research) return;
    auto give = [](const Ref<UpgradeGroupButtonVC>& button, Upgrade* top, Upgrade* bottom) {
        if (UpgradeGroupButtonVC* b = button.Get()) {
            b->upgradeTop = top;
            b->upgradeBottom = bottom;
        }
    };
    give(infantryButton, &research->infantryDamge, &research->infantryArmor);
    give(supportButton, &research->supportDamage, &research->supportRange);
    give(antiArmorButton, &research->antiarmorDamage, &research->antiarmorArmor);
    give(armorButton, &research->armoredDamage, &research->armoredArmor);
    give(turretButton, &research->turretDamage, &research->turretRange);
    // Gold and unlock have a single line. Their upgradeBottom is not set here, and without one the
    // second bar is neither coloured nor filled.
    if (UpgradeGroupButtonVC* b = goldButton.Get()) b->upgradeTop = &research->income;
    if (UpgradeGroupButtonVC* b = unlockButton.Get()) b->upgradeTop = research->CurrentAgeUnitUnlockUpgrade();
}

void UpgradesVC::Start() {
    // Has to precede the loop below, which reads each tab's lines for the colours and the fills.
    AssignUpgrades();
    ShowAgeIcons();
    const InfoPanelVC* colours = infoPanelInstanceA.Get();
    for (const Ref<UpgradeGroupButtonVC>& ref : masterButtons) {
        UpgradeGroupButtonVC* button = ref.Get();
        if (!button) continue;
        // Only tabs listed in masterButtons are heard: one that is linked by name but absent from
        // the list gets its lines, yet its presses do nothing here.
        button->buttonPressedDelegate.Add(this, [this](UpgradeGroupButtonVC* b) { MasterButtonPressed(b); });
        if (colours) {
            if (Image* bar = button->fillBarTop.Get(); bar && button->upgradeTop)
                bar->SetColor(colours->ColorFor(button->upgradeTop->upgradeType));
            if (Image* bar = button->fillBarBottom.Get(); bar && button->upgradeBottom)
                bar->SetColor(colours->ColorFor(button->upgradeBottom->upgradeType));
        }
        button->UpdateNewUpgrades();
    }
    if (!masterButtons.empty())
        if (UpgradeGroupButtonVC* first = masterButtons.front().Get()) {
            // Selected directly and not through MasterButtonPressed, which would play the
            // selection sound at start-up.
            first->SetSelected(true);
            lastSelectedButton = first;
            LayoutForMasterButton(first);
        }
}

void UpgradesVC::LayoutForInfoPanelCount(int count) {
    // A count out of range keeps the current layout. 0 hides everything, 1 shows panel A on the
    // single backing, 2 shows both panels on the double one.
    if (count < 0 || count > 2) return;
    MenuLinks::Show(doubleBacking.Get(), count == 2);
    MenuLinks::Show(singleBacking.Get(), count == 1);
    MenuLinks::Show(infoPanelInstanceA.Get(), count >= 1);
    MenuLinks::Show(infoPanelInstanceB.Get(), count == 2);
}

void UpgradesVC::MasterButtonPressed(UpgradeGroupButtonVC* button) {
    if (!button) return;
    // The old tab is released before the new one is set. In the other order, pressing the selected
    // tab again would leave it unselected.
    if (UpgradeGroupButtonVC* previous = lastSelectedButton.Get()) previous->SetSelected(false);
    button->SetSelected(true);
    lastSelectedButton = button;
    MenuLinks::PlayUISound(selectSubGroupSound);
    LayoutForMasterButton(button);
}

// Compares the tab with the gold and unlock buttons, which use panel A alone; any other tab is
// taken to have two lines. The early null test also keeps an unlinked gold or unlock button from
// matching.
void UpgradesVC::LayoutForMasterButton(UpgradeGroupButtonVC* button) {
    if (!button) return;
    InfoPanelVC* a = infoPanelInstanceA.Get();
    InfoPanelVC* b = infoPanelInstanceB.Get();
    UpgradeManager* research = upgradeManager.Get();
    if (button == goldButton.Get()) {
        LayoutForInfoPanelCount(1);
        if (a && research) a->LayoutWith(research->income);
        return;
    }
    if (button == unlockButton.Get()) {
        LayoutForInfoPanelCount(1);
        Upgrade* unlock = research ? research->CurrentAgeUnitUnlockUpgrade() : nullptr;
        if (!a || !unlock) return;
        const Unit* unit = nullptr;
        if (GameManager* gm = gameManager.Get()) {
            // Without a player the lookup uses age 1. If no prefab or Unit is found, the panel is
            // laid out with a null unit.
            const Team* team = gm->player.Get();
            if (GameObject* prefab = gm->GetUnitPrefab(unlock->unitType, team ? team->CurrentAge() : 1))
                unit = prefab->GetComponent<Unit>();
        }
        a->LayoutWith(*unlock, unit);
        return;
    }
    LayoutForInfoPanelCount(2);
    if (a && button->upgradeTop) a->LayoutWith(*button->upgradeTop);
    if (b && button->upgradeBottom) b->LayoutWith(*button->upgradeBottom);
}

void UpgradesVC::BuyButtonPressedDelegate(Upgrade* upgrade) {
    if (!upgrade) return;
    Log::Info("pressed upgrade for " + upgrade->name);
    // Neither gold nor levels are touched here, and the panels are not redrawn; that is left to
    // UpdateLayout, which DidUpgrade calls.
    if (GameManager* gm = gameManager.Get()) gm->PerformResearch(*upgrade);
}

void UpgradesVC::UpdateLayout() {
    UpgradeGroupButtonVC* selected = lastSelectedButton.Get();
    if (!selected) return;
    // Redrawing the selected tab is enough after a purchase from the panels, since they show that
    // tab's lines.
    LayoutForMasterButton(selected);
    selected->UpdateNewUpgrades();
}

void UpgradesVC::Update() {
    GameManager* gm = gameManager.Get();
    const Team* team = gm ? gm->player.Get() : nullptr;
    if (!team) return;
    // Gold can change without any call to this screen, so it is read anew in each update. Panel B
    // is told even while a single-line tab hides it.
    for (const Ref<InfoPanelVC>& panel : {infoPanelInstanceA, infoPanelInstanceB})
        if (InfoPanelVC* p = panel.Get()) p->ShowAffordable(team->CurrentGold());
}

void UpgradesVC::ShowAgeIcons() {
    GameManager* gm = gameManager.Get();
    Team* team = gm ? gm->player.Get() : nullptr;
    if (!team) return;
    const int age = team->CurrentAge();
    // The unit tabs show the unit of their type that this age fields; the turret tab the age's first turret.
    auto show = [](const Ref<UpgradeGroupButtonVC>& button, const std::string& sprite) {
        UpgradeGroupButtonVC* b = button.Get();
        Image* icon = b ? b->tabIcon.Get() : nullptr;
        // An empty sprite name keeps the picture the tab already has.
        if (icon && !sprite.empty()) icon->SetSprite(sprite);
    };
    auto unitIcon = [&](GlobalVariables::UnitType type) -> std::string {
        GameObject* prefab = gm->GetUnitPrefab(type, age);
        const Unit* unit = prefab ? prefab->GetComponent<Unit>() : nullptr;
        // The empty string stands for a missing prefab or Unit, and show skips it.
        return unit ? unit->icon : std::string();
    };
    using T = GlobalVariables::UnitType;
    show(infantryButton, unitIcon(T::Infantry));
    show(supportButton, unitIcon(T::Support));
    show(antiArmorButton, unitIcon(T::AntiArmor));
    show(armorButton, unitIcon(T::Armor));
    // Null prefabs and those without a TurretUnit are passed over. The first real turret ends the
    // search, even if its icon name is empty.
    for (GameObject* prefab : gm->GetTurretPrefabs(age))
        if (const TurretUnit* turret = prefab ? prefab->GetComponent<TurretUnit>() : nullptr) {
            show(turretButton, turret->icon);
            break;
        }
}

void UpgradesVC::DidIncreaseAge() {
    ShowAgeIcons();
    UpgradeManager* research = upgradeManager.Get();
    if (UpgradeGroupButtonVC* unlock = unlockButton.Get(); unlock && research) {
        // The unlock line belongs to the age, so the tab's pointer is renewed. Its fill is updated
        // here because UpdateLayout redraws only the selected tab, which may be another one.
        unlock->upgradeTop = research->CurrentAgeUnitUnlockUpgrade();
        unlock->UpdateNewUpgrades();
    }
    UpdateLayout();
}

void UpgradesVC::DidUpgrade(Upgrade* upgrade) {
    // Comes before the null test, so a call without an upgrade still refreshes the screen,
    // silently.
    UpdateLayout();
    if (!upgrade) return;
    // Leaves before the level is looked at; otherwise an unlock reaching level 1 would play the
    // level 1 sound as well.
    if (upgrade->upgradeType == Upgrade::CosmeticUpgradeType::Unlock) {
        MenuLinks::PlayUISound(unlockUnitSound);
        return;
    }
    // Level 2 plays the second sound, levels 3 and 5 both play the third, and level 0 plays none.
    const int level = upgrade->currentLevel;
    if (level == 1)
        MenuLinks::PlayUISound(upgradelevel1Sound);
    else if (level == 2)
        MenuLinks::PlayUISound(upgradelevel2Sound);
    else if (level >= 3)
        MenuLinks::PlayUISound(upgradelevel3Sound);
}

void UpgradesVC::FlashResearchUnlock() {
    UpgradeGroupButtonVC* unlock = unlockButton.Get();
    // With the unlock tab selected, panel A holds the unlock line, so its buy button is flashed.
    // From any other tab the effect points at the unlock tab first.
    if (unlock && lastSelectedButton.Get() == unlock) {
        if (InfoPanelVC* a = infoPanelInstanceA.Get()) a->FlashBuyMe();
        return;
    }
    if (Animator* effect = UnlockUnitOpenMeEffectAnimator.Get()) effect->SetTrigger("flash");
}

void UpgradesVC::OnCloseButton() {
    // The screen does not hide itself; closing is left to whoever listens.
    didTapCloseButton.Raise();
}

void UpgradesVC::FlashGoldErrorForUpgrade(Upgrade* upgrade) {
    if (!upgrade) return;
    InfoPanelVC* a = infoPanelInstanceA.Get();
    InfoPanelVC* b = infoPanelInstanceB.Get();
    auto shows = [upgrade](const InfoPanelVC* panel) {
        // The visibility test matters because LayoutForInfoPanelCount hides panel B without
        // clearing it: after a switch from turrets to gold, it can still hold the turret range
        // line. Upgrades are matched by address, not by name.
        return panel && panel->gameObject().activeSelf() && panel->currentUpgrade == upgrade;
    };
    if (shows(a))
        a->FlashGoldError();
    else if (shows(b))
        b->FlashGoldError();
}

} // namespace tf::game
