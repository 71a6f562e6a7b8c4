#pragma once
// BetterToggleButton: a push button with a persistent selected state (the info, turret and upgrades buttons
// stay lit while their menu is open). The selected state picks the background and pressed sprites and the
// icon of its BetterButtonToggleIcon; every pointer event refreshes the icon's pressed offset.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace tf::game {

class BetterButtonToggleIcon;

class BetterToggleButton : public Button {
    TF_COMPONENT(BetterToggleButton, Button)
public:
    bool Selected = false;
    Ref<BetterButtonToggleIcon> bb; // looked up on the same object when created

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<BetterToggleButton>& t);
    void Awake() override;
    // Re-applies the current selection and refreshes the pressed state.
    void Start() override;

    void SetSelected(bool newSelected);
    bool IsSelected() const { return Selected; }

    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;

private:
    void RefreshPressed();
};

} // namespace tf::game
