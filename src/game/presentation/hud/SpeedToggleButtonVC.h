#pragma once
// SpeedToggleButtonVC: the world-speed button. A tap plays its sound and announces the speed in force before
// the change; the HUD changes the speed and asks the button to show the new one (no mark at Normal, one at
// Fast, two at Fastest).
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Image;
}

namespace tf::game {

class SpeedToggleButtonVC : public Component {
    TF_COMPONENT(SpeedToggleButtonVC, Component)
public:
    using DidToggleOption = Event<GlobalVariables::WorldSpeed /*currentSpeed*/>;

    Ref<Image> iconImage;
    Ref<Image> speed1; // first speed mark (Fast and Fastest)
    Ref<Image> speed2; // second speed mark (Fastest)
    AudioClipRef tapSound;
    float tapVolume = 0.7f;
    DidToggleOption didToggleOption;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SpeedToggleButtonVC>& t);
    void Start() override { UpdateNewSpeed(); }

    // Bound to the button.
    void OnButtonClick();
    void UpdateNewSpeed();
};

} // namespace tf::game
