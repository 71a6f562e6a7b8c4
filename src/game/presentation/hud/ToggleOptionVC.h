#pragma once
// ToggleOptionVC: one on/off row of the pause menu (sound effects, music, damage numbers). A tap asks for the
// other state through didToggleOption without changing the row; the row changes when the setting's own change
// notification comes back (UpdateToggleState), so it always shows what is stored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
class Label;
} // namespace tf

namespace tf::game {

class ToggleOptionVC : public Component {
    TF_COMPONENT(ToggleOptionVC, Component)
public:
    using DidToggleOption = Event<ToggleOptionVC* /*optionVC*/, bool /*newState*/>;

    Ref<Label> titleLabel;
    Ref<Image> onStateImage;  // drawn exactly while on
    Ref<Image> offStateImage; // drawn exactly while off
    bool state = false;
    DidToggleOption didToggleOption;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ToggleOptionVC>& t);

    // The title in upper case, then the state.
    void LayoutWith(const std::string& title, bool initialState);
    void UpdateToggleState(bool newState);
    // Bound to the row's button: asks for !state.
    void OnButtonPressed();
};

} // namespace tf::game
