#pragma once
// OpenBoxFormSrc: the tap-to-open screen. Each press on the box fills the bar by `value2` and swells the
// button and the box picture a little; once the fill reaches `value1` the screen hides itself and runs
// `onOpened` (the choose-a-box screen). While the finger is up the fill drains by 0.15 a second (unscaled:
// the screen shows over a finished match).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf {
class Image;
}

namespace tf::game {

class OpenBoxFormSrc : public Component {
    TF_COMPONENT(OpenBoxFormSrc, Component)
public:
    static constexpr float kDrainPerSecond = 0.15f;
    static constexpr float kEase = 0.2f;
    static constexpr float kButtonPressedScale = 1.3f;
    static constexpr float kBoxPressedScale = 1.5f;

    Ref<GameObject> btnOpen;
    Ref<Image> bar2;
    Ref<GameObject> boxImg;
    bool isUp = false;
    float value1 = 0.f; // fill needed to open
    float value2 = 0.f; // fill per tap
    std::vector<UiBinding> onOpened;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<OpenBoxFormSrc>& t);
    void OnEnable() override;
    void Update() override;

    void OnClickOpenBox();
    void OnUpOpenBox();
    // One frame of draining (Update with the frame's unscaled time).
    void Drain(float seconds);
    float Fill() const;
};

} // namespace tf::game
