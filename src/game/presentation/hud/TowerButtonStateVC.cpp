/*
 * Chooses the marker's picture by tower state and its tint by selection. The two are set
 * separately, so neither call undoes the other.
 */
#include "game/presentation/hud/TowerButtonStateVC.h"

#include "engine/ui/Image.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TowerButtonStateVC)

void TowerButtonStateVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("buyState", buyState);
    v("sellState", sellState);
    v("expandState", expandState);
    v("buySelectionTint", buySelectionTint);
    v("sellSelectionTint", sellSelectionTint);
    v("expandSelectionTint", expandSelectionTint);
    v("unSelectionTint", unSelectionTint);
}

void TowerButtonStateVC::SetState(TowerButtonVC::TowerState state) {
    using S = TowerButtonVC::TowerState;
    // Each picture is tested against its own state, so Inactive hides all three.
    MenuLinks::Show(buyState.Get(), state == S::Empty);
    MenuLinks::Show(sellState.Get(), state == S::Filled);
    MenuLinks::Show(expandState.Get(), state == S::Expandable);
}

void TowerButtonStateVC::SetSelected(bool selected) {
    // Hidden pictures are tinted as well, so a later SetState reveals one that already has the
    // right colour.
    if (Image* i = buyState.Get()) i->SetColor(selected ? buySelectionTint : unSelectionTint);
    if (Image* i = sellState.Get()) i->SetColor(selected ? sellSelectionTint : unSelectionTint);
    if (Image* i = expandState.Get()) i->SetColor(selected ? expandSelectionTint : unSelectionTint);
}

} // namespace tf::game
