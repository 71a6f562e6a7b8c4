/*
 * Holds the registered toggles and switches the rest off when one goes on. Toggle::SetIsOn calls
 * NotifyToggleOn, which calls SetIsOn(false) on the others; switching off does not notify the
 * group again.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace tf {

TF_DEFINE_COMPONENT(ToggleGroup)

void ToggleGroup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Register(Toggle& t) {
    for (auto& r : toggles_)
        if (r.Get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r.Get() || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Iterates over a copy, because a toggle's report may run code that changes toggles_.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& r : snapshot)
        if (Toggle* t = r.Get(); t && t != &on && t->isOn) {
            // Switching off for the group is always allowed, even when the group allows no switch-off.
            const bool allow = allowSwitchOff;
            // With the old toggle listed first, ActiveToggle still returns it, and SetIsOn would
            // refuse to turn it off without this.
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = allow;
        }
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& r : snapshot)
        if (Toggle* t = r.Get()) t->SetIsOn(false);
    allowSwitchOff = allow;
}

} // namespace tf
