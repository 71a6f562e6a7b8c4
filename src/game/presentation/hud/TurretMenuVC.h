#pragma once
// TurretMenuVC: the turret menu beside the player's base, in the world-space UI layer. Left: one tower button
// per tower block. Right, for the selected block: the offer of the next block, the turrets of the current
// age, or the sale of the mounted turret. Purchases go to the player's Team; the results come back through
// the HUD controller (DidExpandTower, DidBuyTurret, DidSellTurret and the missing-gold flashes).
#include <map>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/TowerButtonVC.h"

namespace tf {
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;
} // namespace tf

namespace tf::game {

class ExpandConfirmationPanelVC;
class Team;
class TowerBlock;
class TurretInfoPanelVC;
class TurretUnit;

class TurretMenuVC : public Component {
    TF_COMPONENT(TurretMenuVC, Component)
public:
    using TowerState = TowerButtonVC::TowerState;

    Ref<Team> team;                                      // the player's, set by the HUD controller
    Ref<TowerButtonVC> towerBlockSelectionButtonExample; // copied once per block, then hidden
    Ref<LayoutElement>
        leftLayoutGroup; // the left column's layout participation: on while the right side shows
    std::vector<Ref<TurretInfoPanelVC>> turretInfoPanels; // slot 0 from the template; the others are copies
    Ref<RectTransform> sellConfirmationContainer;
    Ref<ExpandConfirmationPanelVC> expandConfirmationPanel;
    Ref<HorizontalLayoutGroup> buyTurretListPanel;
    Ref<TurretInfoPanelVC> sellConfirmationPanel;  // a copy of slot 0, made at start-up
    std::vector<Ref<GameObject>> openChevronBacks; // one per tower position
    Ref<GameObject> rightMenus;
    std::map<TowerBlock*, Ref<TowerButtonVC>> towerButtons; // one button per block, made at start-up
    Ref<TowerBlock> selectedTowerBlock;
    AudioClipRef sellSound;
    AudioClipRef buildSound;
    AudioClipRef expandSound;
    AudioClipRef selectTowerSound;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<TurretMenuVC>& t);
    // Makes the tower buttons and the buy and sell panels, lays them out, then hides the menu.
    void Start() override;

    void UpdateTurrets();
    void UpdateTowerButtons();
    void HideAllConfirmations();
    void ShowBuyOptions();
    void ShowSellConfirmation(TurretUnit* turret);
    void ShowExpandConfirmation();
    void UpdateSelectedTowerButton(TowerBlock* block);
    void TowerButtonPressed(TowerButtonVC* button, TowerState state);
    void TurretPressed(TurretUnit* turret);
    void SellTurretConfirmationPressed(TurretUnit* turret);
    void ExpandConfirmationPressed();
    void ClearSelections();
    void DidBuyTurret(TurretUnit* turret);
    void DidExpandTower();
    void DidSellTurret();
    void MakeFirstOpeningSelection();
    TurretInfoPanelVC* TurretPanelFor(const TurretUnit* turret) const;
    TowerButtonVC* ButtonFor(const TowerBlock* block) const;

private:
    void ShowRightSide(GameObject* panel);
    void FitRightSide(GameObject* panel);
    void RebuildLeftColumn();
    void ShowOpenChevron();
    std::vector<TowerBlock*> Towers() const;
};

} // namespace tf::game
