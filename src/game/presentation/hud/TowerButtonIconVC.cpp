/*
 * Combines two independent settings, the picture enabled and whether the button is selected, into
 * the images drawn. SetState and SetSelected both end in ToggleImage::Apply, so they may be called
 * in either order.
 */
#include "game/presentation/hud/TowerButtonIconVC.h"

#include "engine/ui/Image.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TowerButtonIconVC)

void TowerButtonIconVC::ToggleImage::VisitFields(FieldVisitor& v) {
    v("normal", normal);
    v("selected", selected);
    v("_selected", _selected);
    v("_enabled", _enabled);
}

void TowerButtonIconVC::ToggleImage::SetEnabled(bool enabled) {
    _enabled = enabled;
    Apply();
}

void TowerButtonIconVC::ToggleImage::SetSelected(bool isSelected) {
    _selected = isSelected;
    Apply();
}

void TowerButtonIconVC::ToggleImage::Apply() {
    MenuLinks::Show(normal.Get(), _enabled && !_selected);
    MenuLinks::Show(selected.Get(), _enabled && _selected);
}

void TowerButtonIconVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("buyState", buyState);
    v("sellState", sellState);
    v("expandState", expandState);
}

void TowerButtonIconVC::SetState(TowerButtonVC::TowerState state) {
    using S = TowerButtonVC::TowerState;
    // All three are disabled first so that the previous picture goes away. Inactive matches no
    // branch below and leaves the icon empty.
    buyState.SetEnabled(false);
    sellState.SetEnabled(false);
    expandState.SetEnabled(false);
    if (state == S::Expandable)
        expandState.SetEnabled(true);
    else if (state == S::Empty)
        buyState.SetEnabled(true);
    else if (state == S::Filled)
        sellState.SetEnabled(true);
}

void TowerButtonIconVC::SetSelected(bool selected) {
    // Disabled pictures remember the selection too: a selected tower going from Empty to Filled
    // shows the selected sell picture at once.
    buyState.SetSelected(selected);
    sellState.SetSelected(selected);
    expandState.SetSelected(selected);
}

} // namespace tf::game
