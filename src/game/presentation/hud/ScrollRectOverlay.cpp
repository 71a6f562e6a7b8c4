/*
 * Extends its base's drag handling by raising an event on touch and starting the drag from the
 * remembered press.
 */
#include "game/presentation/hud/ScrollRectOverlay.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ScrollRectOverlay)

void ScrollRectOverlay::OnInitializePotentialDrag(PointerData& data) {
    didTouchScrollRectOverlay.Raise();
    delayedPotentialDragData = data;
    Super::OnInitializePotentialDrag(data);
}

// The stored press stands in for the current pointer data and is then cleared, so it serves one
// drag only; without one, the current data is used.
void ScrollRectOverlay::OnBeginDrag(PointerData& data) {
    if (delayedPotentialDragData) {
        PointerData press = *delayedPotentialDragData;
        delayedPotentialDragData.reset();
        Super::OnBeginDrag(press);
        Super::OnDrag(press);
        return;
    }
    Super::OnBeginDrag(data);
    Super::OnDrag(data);
}

void ScrollRectOverlay::OnDrag(PointerData& data) {
    Super::OnDrag(data);
}

void ScrollRectOverlay::OnEndDrag(PointerData& data) {
    // Applies the final pointer data as a last drag step before the drag ends.
    Super::OnDrag(data);
    Super::OnEndDrag(data);
}

void ScrollRectOverlay::OnScroll(PointerData& data) {
    Super::OnScroll(data);
}

} // namespace tf::game
