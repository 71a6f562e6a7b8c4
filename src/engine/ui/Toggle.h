#pragma once
// Toggle: a Selectable that flips isOn when clicked, shows `graphic` only while on, and reports each change
// to the data-bound list onValueChanged (bindings without "arg" get the new value) and the event
// `valueChanged`. In a ToggleGroup, turning one on turns the others off.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBinding.h"

namespace tf {

class ToggleGroup;

class Toggle : public Selectable {
    TF_COMPONENT(Toggle, Selectable)
public:
    bool isOn = false;
    Ref<Graphic> graphic;   // the checkmark: enabled while on
    Ref<ToggleGroup> group; // optional
    std::vector<UiBinding> onValueChanged;
    Event<bool> valueChanged;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Toggle>& t);
    void OnEnable() override;
    void OnDisable() override;

    bool IsOn() const { return isOn; }
    // Changes the value; reports the change when `notify` and the value changed.
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnFromOp(bool on) { SetIsOn(on); }
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerData& data) override;

private:
    void ShowGraphic();
};

} // namespace tf
