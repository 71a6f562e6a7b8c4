#pragma once
// UpgradesVC: the in-match research shop. Group tabs on the left; one or two info panels on the right for the
// selected group; a purchase goes through the match controller to the player's Team, and the result comes
// back through the HUD controller (DidUpgrade, FlashGoldErrorForUpgrade).
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
}

namespace tf::game {

class GameManager;
class InfoPanelVC;
class Upgrade;
class UpgradeGroupButtonVC;
class UpgradeManager;

class UpgradesVC : public Component {
    TF_COMPONENT(UpgradesVC, Component)
public:
    using DidTapCloseButton = Event<>;

    Ref<UpgradeManager> upgradeManager; // the player's, set by the HUD controller
    Ref<GameManager> gameManager;       // set by the HUD controller
    Ref<InfoPanelVC> infoPanelPrefab;
    Ref<GameObject> leftInfoPanel;  // parent of panel A
    Ref<GameObject> rightInfoPanel; // parent of panel B
    Ref<GameObject> doubleBacking;
    Ref<GameObject> singleBacking;
    std::vector<Ref<UpgradeGroupButtonVC>> masterButtons; // template order; the first is selected at start-up
    Ref<UpgradeGroupButtonVC> infantryButton;
    Ref<UpgradeGroupButtonVC> supportButton;
    Ref<UpgradeGroupButtonVC> antiArmorButton;
    Ref<UpgradeGroupButtonVC> armorButton;
    Ref<UpgradeGroupButtonVC> turretButton;
    Ref<UpgradeGroupButtonVC> goldButton;
    Ref<UpgradeGroupButtonVC> unlockButton;
    Ref<Animator> UnlockUnitOpenMeEffectAnimator; // trigger "flash"
    Ref<InfoPanelVC> infoPanelInstanceA;
    Ref<InfoPanelVC> infoPanelInstanceB;
    AudioClipRef selectSubGroupSound;
    AudioClipRef unlockUnitSound;
    AudioClipRef upgradelevel1Sound;
    AudioClipRef upgradelevel2Sound;
    AudioClipRef upgradelevel3Sound;
    Ref<UpgradeGroupButtonVC> lastSelectedButton;
    DidTapCloseButton didTapCloseButton;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<UpgradesVC>& t);
    // Creates the two info panels.
    void Awake() override;
    // Hands the groups their lines and selects the first group.
    void Start() override;
    // The shown lines' buy buttons follow the player's gold.
    void Update() override;

    void LayoutForInfoPanelCount(int count);
    void MasterButtonPressed(UpgradeGroupButtonVC* button);
    void LayoutForMasterButton(UpgradeGroupButtonVC* button);
    void BuyButtonPressedDelegate(Upgrade* upgrade);
    void UpdateLayout();
    void DidIncreaseAge();
    void DidUpgrade(Upgrade* upgrade);
    void FlashResearchUnlock();
    // Bound to the close button.
    void OnCloseButton();
    void FlashGoldErrorForUpgrade(Upgrade* upgrade);

private:
    void AssignUpgrades();
    void ShowAgeIcons();
};

} // namespace tf::game
