#pragma once
// ScrollRectOverlay: the scroll view laid over the whole battlefield; the battle camera follows its position.
// A press on it is a touch of the background: it is announced before anything else (the HUD closes its menus,
// the camera stops its automatic scrolling). Scrolling starts from where the finger went down, not from where
// it crossed the drag threshold.
#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace tf::game {

class ScrollRectOverlay : public ScrollRect {
    TF_COMPONENT(ScrollRectOverlay, ScrollRect)
public:
    using DidTouchScrollRectOverlay = Event<>;

    DidTouchScrollRectOverlay didTouchScrollRectOverlay;
    std::optional<PointerData> delayedPotentialDragData; // the press of the drag that may follow

    void OnInitializePotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;
};

} // namespace tf::game
