#pragma once
// ToggleGroup: at most one of its toggles is on. With allowSwitchOff off, clicking the toggle that is on
// leaves it on, so exactly one stays on once any is.
#include "engine/core/Component.h"

#include <vector>

namespace tf {

class Toggle;

class ToggleGroup : public Component {
    TF_COMPONENT(ToggleGroup, Component)
public:
    bool allowSwitchOff = false;

    void VisitFields(FieldVisitor& v) override;

    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // Turns the other toggles off (each reports its change).
    void NotifyToggleOn(Toggle& t);
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace tf
