/*
 * Holds the four-state look of a toggle button and applies the part of it that depends on the
 * icon's pivot. The sprites and the icon image are only stored here: BetterToggleButton reads them
 * when its selection changes, and calls UpdateState after pointer events and selection changes.
 * This component never asks for the button's state itself.
 */
#include "game/presentation/hud/BetterButtonToggleIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BetterButtonToggleIcon)

void BetterButtonToggleIcon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("normalOffset", normalOffset, ranges::kAnchor);
    v("pressedOffset", pressedOffset, ranges::kAnchor);
    v("selectedOffset", selectedOffset, ranges::kAnchor);
    v("pressedSelectedOffset", pressedSelectedOffset, ranges::kAnchor);
    v("normalSprite", normalSprite);
    v("pressedSprite", pressedSprite);
    v("selectedSprite", selectedSprite);
    v("pressedSelectedSprite", pressedSelectedSprite);
    v("betterToggleButton", betterToggleButton);
    v("iconTranform", iconTranform);
    v("iconImage", iconImage);
    v("normalIcon", normalIcon);
    v("selectedIcon", selectedIcon);
}

void BetterButtonToggleIcon::Awake() {
    betterToggleButton = GetComponent<BetterToggleButton>();
}

void BetterButtonToggleIcon::UpdateState(bool pressed, bool selected) {
    RectTransform* icon = iconTranform.Get();
    if (!icon) return;
    // The combined state has to be tested first; after a plain test for pressed,
    // pressedSelectedOffset could never be reached.
    if (pressed && selected)
        icon->SetPivot(pressedSelectedOffset);
    else if (pressed)
        icon->SetPivot(pressedOffset);
    else if (selected)
        icon->SetPivot(selectedOffset);
    else
        icon->SetPivot(normalOffset);
}

} // namespace tf::game
