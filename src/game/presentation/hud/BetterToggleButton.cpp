/*
 * Keeps a button's selected flag and passes it on to the look component on the same object.
 * SetSelected is the one path for a change: it stores the flag, swaps the sprites and then
 * refreshes the icon's offset. Pointer events take only the last of these steps, since they change
 * the pressed state but not the selection. Without a look component the flag still works and
 * nothing is drawn differently.
 */
#include "game/presentation/hud/BetterToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/BetterButtonToggleIcon.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BetterToggleButton)

void BetterToggleButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Selected", Selected);
    v("bb", bb);
}

void BetterToggleButton::DeclareOperations(OpTable<BetterToggleButton>& t) {
    t.Add("SetSelected", &BetterToggleButton::SetSelected);
}

void BetterToggleButton::Awake() {
    bb = GetComponent<BetterButtonToggleIcon>();
}

void BetterToggleButton::Start() {
    // A selection loaded from data has set only the flag so far; this gives it its sprites, using
    // the look found in Awake.
    SetSelected(Selected);
}

void BetterToggleButton::SetSelected(bool newSelected) {
    Selected = newSelected;
    BetterButtonToggleIcon* look = bb.Get();
    if (look) {
        // Only the pressed sprite of the swap set changes; highlighted and disabled stay.
        SetPressedSprite(Selected ? look->pressedSelectedSprite : look->pressedSprite);
        // A state without its own sprite in the data keeps the image's sprite.
        const std::string& background = Selected ? look->selectedSprite : look->normalSprite;
        // The cast gives null for a missing graphic or one that is not an Image, and the
        // background is then left alone.
        if (auto* image = dynamic_cast<Image*>(TargetGraphic()); image && !background.empty())
            image->SetSprite(background);
        Image* icon = look->iconImage.Get();
        // Both icons must be named. With only one, the icon would change once and could not change
        // back.
        if (icon && !look->normalIcon.empty() && !look->selectedIcon.empty())
            icon->SetSprite(Selected ? look->selectedIcon : look->normalIcon);
    }
    RefreshPressed();
}

void BetterToggleButton::RefreshPressed() {
    if (BetterButtonToggleIcon* look = bb.Get()) look->UpdateState(IsPressed(), Selected);
}

void BetterToggleButton::OnPointerDown(PointerData& data) {
    // The base class handles the event first, so that IsPressed gives the new state when the
    // offset is chosen.
    Super::OnPointerDown(data);
    RefreshPressed();
}

void BetterToggleButton::OnPointerUp(PointerData& data) {
    Super::OnPointerUp(data);
    RefreshPressed();
}

void BetterToggleButton::OnPointerEnter(PointerData& data) {
    Super::OnPointerEnter(data);
    RefreshPressed();
}

void BetterToggleButton::OnPointerExit(PointerData& data) {
    Super::OnPointerExit(data);
    RefreshPressed();
}

} // namespace tf::game
