#pragma once
// SettingsMenuVC: the main menu's settings screen: music, sound effects, damage numbers, master volume,
// screen shake and fullscreen. Every change is stored and applied at once (the pause menu's three toggles
// write the same settings).
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class ToggleOptionVC;

class SettingsMenuVC : public Component {
    TF_COMPONENT(SettingsMenuVC, Component)
public:
    Ref<ToggleOptionVC> musicOption;
    Ref<ToggleOptionVC> soundOption;
    Ref<ToggleOptionVC> damageOption;
    Ref<ToggleOptionVC> shakeOption;
    Ref<ToggleOptionVC> fullscreenOption;
    Ref<Label> volumeLabel;            // shows the master volume
    std::string volumeFormat = "{0}%"; // {0}: the percentage
    int volumeStep = 10;               // percent per tap of - or +
    AudioClipRef switchToggle;
    float switchVolume = 0.6f;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SettingsMenuVC>& t);
    void Awake() override;
    void OnEnable() override;

    void VolumeDown();
    void VolumeUp();
    // Shows the stored values.
    void Refresh();

private:
    void Toggled(ToggleOptionVC* row, bool newState);
    void ChangeVolume(int delta);
};

} // namespace tf::game
