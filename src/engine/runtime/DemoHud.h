#pragma once
// DemoHud: the demo scene's screen panel. Its button calls Clicked (a data binding): the click count goes
// up, `status` shows `clickText` with "{count}" replaced by it, and the cooldown starts again. While the
// cooldown runs, `cooldown` (a filled Image over the button's icon) shows the part still to wait, from 1 down
// to 0, and the button is not interactable; when it ends, `readySound` plays through the AudioSource on this
// object. The scene starts with `startCooldown` seconds to wait. Times are seconds of game time.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"

namespace tf {

class Button;
class Image;
class Label;

class DemoHud : public Component {
    TF_COMPONENT(DemoHud, Component)
public:
    Ref<Label> status;
    std::string clickText = "{count}";
    Ref<Image> cooldown;
    Ref<Button> button;
    float cooldownSeconds = 1;
    float startCooldown = 0;
    AudioClipRef readySound;
    // Progress (read by dumps and tests).
    int clicks = 0;
    float cooldownLeft = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DemoHud>& t);

    void Awake() override;
    void Update() override;
    void Clicked();

private:
    void Show();
};

} // namespace tf
