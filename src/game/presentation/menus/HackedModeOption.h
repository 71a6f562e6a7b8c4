#pragma once
// HackedModeOption: the main menu's labelled check box for the hacked mode. It starts off every time the menu
// starts; toggling it plays a sound and fires `onToggled`. On the generals screen it moves down to the
// bottom of the screen so the info box has room.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf {
class Graphic;
class Image;
class Label;
} // namespace tf

namespace tf::game {

class HackedModeOption : public Component {
    TF_COMPONENT(HackedModeOption, Component)
public:
    Ref<Label> text;
    Ref<Image> checkBox;
    Ref<Graphic> check; // the tick (an image or a glyph)
    Color activedColor{1, 0.3f, 0.3f, 1};
    AudioClipRef activated;
    AudioClipRef deactivated;
    bool hackModeEnabled = false;
    std::vector<UiBinding> onToggled;
    Vec3 originalPosition;
    float droppedPosition = 150;
    float screenDiff = 0.99f;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<HackedModeOption>& t);
    void Start() override;

    void StartHackedMode(float delay) { Invoke("ShowOption", delay); }
    void StartHackedModeDown(float delay);
    void TurnOnHackMode();
    void TurnOffHackMode();
    void SwapHackMode();
    void ShowOption();
    void HideOption();
    void ScreenChangeDown();
    void ScreenChangeReset();

private:
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetVisible(bool visible);
};

} // namespace tf::game
