#pragma once
// UpgradeGroupButtonVC: one group tab on the left of the upgrades screen (a unit type, turrets, gold income
// or the current age's unlock), with a progress fill for each of its one or two research lines.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
}

namespace tf::game {

class Upgrade;

class UpgradeGroupButtonVC : public Component {
    TF_COMPONENT(UpgradeGroupButtonVC, Component)
public:
    using ButtonPressedDelegate = Event<UpgradeGroupButtonVC* /*button*/>;

    bool Selected = false;
    // The group's lines, owned by the side's UpgradeManager (which outlives the HUD's scene); none when
    // unused.
    Upgrade* upgradeTop = nullptr;
    Upgrade* upgradeBottom = nullptr;
    Ref<Image> fillBarTop;
    Ref<Image> fillBarBottom;
    Ref<Image> selectedTabImage; // drawn only while selected
    Ref<Image> tabIcon;          // the tab's picture; unit and turret tabs show their age's unit or turret
    ButtonPressedDelegate buttonPressedDelegate;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<UpgradeGroupButtonVC>& t);

    // The tab image and the button's toggle (a BetterToggleButton on the same object).
    void SetSelected(bool selected);
    // Fill = level / (levels - 1) for each line.
    void UpdateNewUpgrades();
    // Bound to the button.
    void OnButtonPressed();

    static float FillFor(const Upgrade& upgrade);
};

} // namespace tf::game
