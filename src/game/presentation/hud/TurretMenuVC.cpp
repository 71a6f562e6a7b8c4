/*
 * Runs the turret menu: a column of tower buttons on the left and, on the right, one panel for
 * buying, selling or expanding. Start builds the buttons and cards from examples and connects
 * their delegates. A press on a tower button selects its block and opens the panel for its state;
 * a press in that panel passes the request to Team. The Did... methods then refresh the buttons
 * and choose what to show next. selectedTowerBlock links these steps, as purchases and sales apply
 * to it.
 */
#include "game/presentation/hud/TurretMenuVC.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/presentation/hud/ExpandConfirmationPanelVC.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/TurretInfoPanelVC.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretMenuVC)

void TurretMenuVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("towerBlockSelectionButtonExample", towerBlockSelectionButtonExample);
    v("leftLayoutGroup", leftLayoutGroup);
    v("turretInfoPanels", turretInfoPanels);
    v("sellConfirmationContainer", sellConfirmationContainer);
    v("expandConfirmationPanel", expandConfirmationPanel);
    v("buyTurretListPanel", buyTurretListPanel);
    v("sellConfirmationPanel", sellConfirmationPanel);
    v("openChevronBacks", openChevronBacks);
    v("rightMenus", rightMenus);
    v("selectedTowerBlock", selectedTowerBlock);
    v("sellSound", sellSound);
    v("buildSound", buildSound);
    v("expandSound", expandSound);
    v("selectTowerSound", selectTowerSound);
}

void TurretMenuVC::DeclareOperations(OpTable<TurretMenuVC>& t) {
    t.Add("UpdateTurrets", &TurretMenuVC::UpdateTurrets);
    t.Add("UpdateTowerButtons", &TurretMenuVC::UpdateTowerButtons);
    t.Add("HideAllConfirmations", &TurretMenuVC::HideAllConfirmations);
    t.Add("ShowBuyOptions", &TurretMenuVC::ShowBuyOptions);
    t.Add("ShowExpandConfirmation", &TurretMenuVC::ShowExpandConfirmation);
    t.Add("ExpandConfirmationPressed", &TurretMenuVC::ExpandConfirmationPressed);
    t.Add("ClearSelections", &TurretMenuVC::ClearSelections);
    t.Add("DidExpandTower", &TurretMenuVC::DidExpandTower);
    t.Add("DidSellTurret", &TurretMenuVC::DidSellTurret);
    t.Add("MakeFirstOpeningSelection", &TurretMenuVC::MakeFirstOpeningSelection);
}

// Returns the blocks in the manager's order without empty slots, or an empty list when there is no
// team or manager, so callers need no null checks on the elements.
std::vector<TowerBlock*> TurretMenuVC::Towers() const {
    std::vector<TowerBlock*> out;
    const Team* t = team.Get();
    const TurretManager* manager = t ? t->turretManager.Get() : nullptr;
    if (!manager) return out;
    for (const Ref<TowerBlock>& block : manager->towers)
        if (TowerBlock* b = block.Get()) out.push_back(b);
    return out;
}

void TurretMenuVC::Start() {
    World& w = *world();
    if (TowerButtonVC* example = towerBlockSelectionButtonExample.Get()) {
        const std::vector<TowerBlock*> blocks = Towers();
        Transform* parent = example->transform().parent();
        // Goes through the blocks from last to first, so with four blocks the button for the
        // fourth is created first. All copies share the example's parent, whose layout group
        // arranges them.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
            auto* button = w.Instantiate(*example, std::nullopt, std::nullopt, parent);
            button->gameObject().name = "TowerButton" + std::to_string((*it)->towerPosition);
            button->towerBlock = *it;
            button->towerButtonPressedDelegate.Add(
                this, [this](TowerButtonVC* b, TowerState s) { TowerButtonPressed(b, s); });
            // The map from block to button is what the refresh, the selection and ButtonFor work
            // on.
            towerButtons[*it] = button;
        }
        // The example is a pattern without a block of its own, so it must not show up as an extra
        // button.
        example->gameObject().SetActive(false);
    }
    if (!turretInfoPanels.empty())
        if (TurretInfoPanelVC* first = turretInfoPanels.front().Get()) {
            Transform* row = first->transform().parent();
            // Slot 0 keeps the card from the template and the remaining slots get copies of it: a
            // list of three slots leads to two new cards.
            for (size_t i = 1; i < turretInfoPanels.size(); ++i)
                turretInfoPanels[i] = w.Instantiate(*first, std::nullopt, std::nullopt, row);
            for (const Ref<TurretInfoPanelVC>& slot : turretInfoPanels)
                if (TurretInfoPanelVC* panel = slot.Get())
                    panel->turretPressedDelegate.Add(this, [this](TurretUnit* t) { TurretPressed(t); });
            RectTransform* container = sellConfirmationContainer.Get();
            // The sale confirmation is one more copy of the same card, placed in its own container
            // and subscribed to the selling handler instead of the buying one.
            sellConfirmationPanel = w.Instantiate(*first, std::nullopt, std::nullopt,
                                                  container ? &container->transform() : nullptr);
            if (TurretInfoPanelVC* sell = sellConfirmationPanel.Get())
                sell->turretPressedDelegate.Add(this,
                                                [this](TurretUnit* t) { SellTurretConfirmationPressed(t); });
        }
    if (ExpandConfirmationPanelVC* expand = expandConfirmationPanel.Get())
        expand->expandConfirmPressedDelegate.Add(this, [this] { ExpandConfirmationPressed(); });
    UpdateTurrets();
    HideAllConfirmations();
    UpdateTowerButtons();
    // The menu starts closed. TurretBarVC reads this same active flag to decide whether to open or
    // close it.
    gameObject().SetActive(false);
}

// Matches the first three cards to the turrets of the team's current age. With two templates the
// third card is hidden; without a team or game manager all three are.
void TurretMenuVC::UpdateTurrets() {
    Team* t = team.Get();
    GameManager* gm = t ? t->gameManager.Get() : nullptr;
    std::vector<GameObject*> templates;
    if (gm && t) templates = gm->GetTurretPrefabs(t->CurrentAge());
    for (size_t i = 0; i < 3 && i < turretInfoPanels.size(); ++i) {
        TurretInfoPanelVC* panel = turretInfoPanels[i].Get();
        if (!panel) continue;
        TurretUnit* turret =
            i < templates.size() && templates[i] ? templates[i]->GetComponent<TurretUnit>() : nullptr;
        panel->gameObject().SetActive(turret != nullptr);
        // The card receives the template's own TurretUnit, not a mounted turret, and this pointer
        // is what a press later hands to Team::BuyTurret.
        if (turret) panel->UpdateForBuy(turret);
    }
}

void TurretMenuVC::UpdateTowerButtons() {
    for (auto& [block, button] : towerButtons)
        if (TowerButtonVC* b = button.Get()) b->UpdateForTowerBlock();
}

// The layout group sits on the example's parent. Callers use this after switching leftLayoutGroup,
// so that the column is laid out with the new setting at once.
void TurretMenuVC::RebuildLeftColumn() {
    TowerButtonVC* example = towerBlockSelectionButtonExample.Get();
    Transform* column = example ? example->transform().parent() : nullptr;
    if (auto* group = column ? column->gameObject().GetComponent<LayoutGroup>() : nullptr)
        group->ForceRebuild();
}

// Returns the right side to its closed state, and the Show... methods start from here so that two
// panels are not open together. The selection is left alone, because those methods still need it.
void TurretMenuVC::HideAllConfirmations() {
    MenuLinks::Show(sellConfirmationPanel.Get(), false);
    MenuLinks::Show(expandConfirmationPanel.Get(), false);
    MenuLinks::Show(buyTurretListPanel.Get(), false);
    if (LayoutElement* left = leftLayoutGroup.Get()) left->SetEnabled(false);
    for (const Ref<GameObject>& chevron : openChevronBacks)
        MenuLinks::Show(chevron.Get(), false);
    MenuLinks::Show(rightMenus.Get(), false);
    RebuildLeftColumn();
}

void TurretMenuVC::ShowOpenChevron() {
    const TowerBlock* block = selectedTowerBlock.Get();
    if (!block) return;
    // towerPosition counts from 1 and the list from 0: position 1 opens entry 0. A position
    // outside the list shows no chevron.
    const int index = block->towerPosition - 1;
    if (index >= 0 && index < static_cast<int>(openChevronBacks.size()))
        MenuLinks::Show(openChevronBacks[static_cast<size_t>(index)].Get(), true);
}

// Switches things on but hides nothing, so HideAllConfirmations has to come first. The selected
// block must be set as well, because the chevron is chosen from it.
void TurretMenuVC::ShowRightSide(GameObject* panel) {
    ShowOpenChevron();
    MenuLinks::Show(panel, true);
    if (LayoutElement* left = leftLayoutGroup.Get()) left->SetEnabled(true);
    MenuLinks::Show(rightMenus.Get(), true);
    FitRightSide(panel);
    RebuildLeftColumn();
}

void TurretMenuVC::FitRightSide(GameObject* panel) {
    // The backing of the right side takes the width of what it shows (one to three turrets, the offer of a
    // block, a sale), with the panel's own margin on both sides.
    GameObject* right = rightMenus.Get();
    auto* backing = right ? right->GetComponent<RectTransform>() : nullptr;
    if (!backing || !panel) return;
    Transform* t = &panel->transform();
    // The panel may lie deeper, as the sale card does in its container. The climb stops at the
    // direct child of the right side, whose size and position are the ones that count.
    while (t->parent() && t->parent() != &right->transform())
        t = t->parent();
    auto* shown = t->gameObject().GetComponent<RectTransform>();
    // If the climb ended at a root outside the right side, the width stays unchanged.
    if (!shown || t->parent() != &right->transform()) return;
    float width = shown->sizeDelta.x;
    if (auto* row = t->gameObject().GetComponent<HorizontalLayoutGroup>()) {
        // A row is measured from its active cards, so hidden ones take no room. With padding 10 +
        // 10, three cards of 100 and spacing 5, the width is 20 + 300 + 2 * 5 = 330.
        width = row->padding.left + row->padding.right;
        int cards = 0;
        for (Transform* c : t->Children())
            if (c->gameObject().activeSelf())
                if (auto* r = c->gameObject().GetComponent<RectTransform>()) {
                    width += r->sizeDelta.x;
                    ++cards;
                }
        if (cards > 1) width += row->spacing * static_cast<float>(cards - 1);
    }
    // The child's x offset serves as the margin and is counted twice: a width of 330 and an offset
    // of 8 give 346.
    backing->sizeDelta.x = width + 2 * shown->anchoredPosition.x;
}

void TurretMenuVC::ShowBuyOptions() {
    HideAllConfirmations();
    HorizontalLayoutGroup* row = buyTurretListPanel.Get();
    ShowRightSide(row ? &row->gameObject() : nullptr);
}

void TurretMenuVC::ShowSellConfirmation(TurretUnit* turret) {
    HideAllConfirmations();
    TurretInfoPanelVC* sell = sellConfirmationPanel.Get();
    if (sell) sell->UpdateForSell(turret);
    ShowRightSide(sell ? &sell->gameObject() : nullptr);
}

void TurretMenuVC::ShowExpandConfirmation() {
    HideAllConfirmations();
    ExpandConfirmationPanelVC* expand = expandConfirmationPanel.Get();
    const Team* t = team.Get();
    const TurretManager* manager = t ? t->turretManager.Get() : nullptr;
    if (const TowerExpansion* next = manager ? manager->NextTowerExpansion() : nullptr; next && expand)
        expand->updateWith(*next);
    ShowRightSide(expand ? &expand->gameObject() : nullptr);
}

// Every button is told the selected block, so one call updates both the old and the new choice.
// Null clears the selection.
void TurretMenuVC::UpdateSelectedTowerButton(TowerBlock* block) {
    selectedTowerBlock = block;
    for (auto& [b, button] : towerButtons)
        if (TowerButtonVC* tb = button.Get()) tb->SetSelected(block);
}

void TurretMenuVC::TowerButtonPressed(TowerButtonVC* button, TowerState state) {
    TowerBlock* block = button ? button->towerBlock.Get() : nullptr;
    // A second press on the selected block closes the right side and drops the selection, without
    // the selection sound.
    if (block && block == selectedTowerBlock.Get()) {
        HideAllConfirmations();
        UpdateSelectedTowerButton(nullptr);
        return;
    }
    MenuLinks::PlayUISound(selectTowerSound);
    // Must precede the switch, since the panels opened there read selectedTowerBlock to mark the
    // open chevron.
    UpdateSelectedTowerButton(block);
    switch (state) {
    case TowerState::Expandable:
        ShowExpandConfirmation();
        break;
    case TowerState::Empty:
        ShowBuyOptions();
        break;
    case TowerState::Filled:
        ShowSellConfirmation(block ? block->turret.Get() : nullptr);
        break;
    case TowerState::Inactive:
        break;
    }
}

// Passes on the request and changes nothing in the menu; DidBuyTurret does the refresh. The
// selected block says where the turret goes.
void TurretMenuVC::TurretPressed(TurretUnit* turret) {
    if (Team* t = team.Get()) t->BuyTurret(turret, selectedTowerBlock.Get());
}

// The sale is identified by the selected block, so the turret reported by the card is not needed.
void TurretMenuVC::SellTurretConfirmationPressed(TurretUnit* /*turret*/) {
    if (Team* t = team.Get()) t->SellTurret(selectedTowerBlock.Get());
}

void TurretMenuVC::ExpandConfirmationPressed() {
    if (Team* t = team.Get()) t->BuyTowerBlock();
}

void TurretMenuVC::ClearSelections() {
    UpdateSelectedTowerButton(nullptr);
    HideAllConfirmations();
}

// A purchase ends the interaction: the selection is dropped and the right side closes. After an
// expansion or a sale the selection stays and the buying list opens.
void TurretMenuVC::DidBuyTurret(TurretUnit* /*turret*/) {
    UpdateSelectedTowerButton(nullptr);
    HideAllConfirmations();
    UpdateTowerButtons();
    MenuLinks::PlayUISound(buildSound);
}

void TurretMenuVC::DidExpandTower() {
    UpdateTowerButtons();
    // The selection is kept, so the list that opens refers to the block chosen before the
    // expansion, and a turret picked there goes onto it.
    ShowBuyOptions();
    MenuLinks::PlayUISound(expandSound);
}

void TurretMenuVC::DidSellTurret() {
    UpdateTowerButtons();
    // The block just cleared is still selected, so a replacement can be bought for it straight
    // away.
    ShowBuyOptions();
    MenuLinks::PlayUISound(sellSound);
}

// Selects the first block and opens the expansion offer directly rather than through
// TowerButtonPressed, so no selection sound plays. TurretBarVC calls it while placing the menu.
void TurretMenuVC::MakeFirstOpeningSelection() {
    const std::vector<TowerBlock*> blocks = Towers();
    if (blocks.empty()) return;
    UpdateSelectedTowerButton(blocks.front());
    ShowExpandConfirmation();
}

TurretInfoPanelVC* TurretMenuVC::TurretPanelFor(const TurretUnit* turret) const {
    // Compares pointers, and UpdateTurrets gives the cards the templates' units, so the search
    // must be made with the template and not with a turret built from it.
    for (const Ref<TurretInfoPanelVC>& slot : turretInfoPanels)
        if (TurretInfoPanelVC* panel = slot.Get(); panel && panel->turretUnit.Get() == turret) return panel;
    return nullptr;
}

TowerButtonVC* TurretMenuVC::ButtonFor(const TowerBlock* block) const {
    // The cast is needed because the map's key is a non-const pointer; the block itself is not
    // modified. An unknown block gives null.
    auto it = towerButtons.find(const_cast<TowerBlock*>(block));
    return it != towerButtons.end() ? it->second.Get() : nullptr;
}

} // namespace tf::game
