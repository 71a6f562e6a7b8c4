/*
 * Keeps a group tab's selected look and its progress fills, and reports presses. A press changes
 * nothing here: it raises the delegate with the tab itself, and the listener decides which tabs
 * get SetSelected. The fills are computed only in UpdateNewUpgrades, so it has to be called after
 * a level or a line changes.
 */
#include "game/presentation/hud/UpgradeGroupButtonVC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/rules/core/Upgrade.h"

namespace tf::game {

TF_DEFINE_COMPONENT(UpgradeGroupButtonVC)

void UpgradeGroupButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Selected", Selected);
    v("fillBarTop", fillBarTop);
    v("fillBarBottom", fillBarBottom);
    v("selectedTabImage", selectedTabImage);
    v("tabIcon", tabIcon);
}

void UpgradeGroupButtonVC::DeclareOperations(OpTable<UpgradeGroupButtonVC>& t) {
    t.Add("OnButtonPressed", &UpgradeGroupButtonVC::OnButtonPressed);
    t.Add("SetSelected", &UpgradeGroupButtonVC::SetSelected);
    t.Add("UpdateNewUpgrades", &UpgradeGroupButtonVC::UpdateNewUpgrades);
}

void UpgradeGroupButtonVC::SetSelected(bool selected) {
    Selected = selected;
    MenuLinks::Show(selectedTabImage.Get(), selected);
    if (auto* toggle = GetComponent<BetterToggleButton>()) toggle->SetSelected(selected);
}

float UpgradeGroupButtonVC::FillFor(const Upgrade& upgrade) {
    // A line of a single level has nothing left to buy: full (the plain ratio would divide by zero).
    const int steps = static_cast<int>(upgrade.levels.size()) - 1;
    // An empty list ends here too: the size becomes an int before the subtraction and gives -1,
    // not a huge unsigned number.
    if (steps <= 0) return 1.0f;
    // With four levels there are three steps, so level 2 fills 2 / 3, about 0.67.
    return static_cast<float>(upgrade.currentLevel) / static_cast<float>(steps);
}

void UpgradeGroupButtonVC::UpdateNewUpgrades() {
    if (Image* bar = fillBarTop.Get(); bar && upgradeTop) bar->SetFillAmount(FillFor(*upgradeTop));
    if (Image* bar = fillBarBottom.Get(); bar && upgradeBottom) bar->SetFillAmount(FillFor(*upgradeBottom));
}

void UpgradeGroupButtonVC::OnButtonPressed() {
    buttonPressedDelegate.Raise(this);
}

} // namespace tf::game
