/*
 * Announces the current world speed on a tap and draws the marks from that same global setting.
 * The tap changes neither, so UpdateNewSpeed has to be called once the setting has changed.
 */
#include "game/presentation/hud/SpeedToggleButtonVC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpeedToggleButtonVC)

void SpeedToggleButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("iconImage", iconImage);
    v("speed1", speed1);
    v("speed2", speed2);
    v("tapSound", tapSound);
    v("tapVolume", tapVolume, ranges::kShare);
}

void SpeedToggleButtonVC::DeclareOperations(OpTable<SpeedToggleButtonVC>& t) {
    t.Add("OnButtonClick", &SpeedToggleButtonVC::OnButtonClick);
    t.Add("UpdateNewSpeed", &SpeedToggleButtonVC::UpdateNewSpeed);
}

void SpeedToggleButtonVC::OnButtonClick() {
    // The sound is optional; the event below is raised whether or not it plays.
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && tapSound)
        sounds->PlayUISound(tapSound, tapVolume);
    didToggleOption.Raise(GlobalVariables::CurrentSpeedSetting());
}

void SpeedToggleButtonVC::UpdateNewSpeed() {
    const GlobalVariables::WorldSpeed speed = GlobalVariables::CurrentSpeedSetting();
    // Tested against Normal rather than for Fast, so that the first mark stays lit at Fastest too.
    if (Image* mark = speed1.Get())
        mark->gameObject().SetActive(speed != GlobalVariables::WorldSpeed::Normal);
    if (Image* mark = speed2.Get())
        mark->gameObject().SetActive(speed == GlobalVariables::WorldSpeed::Fastest);
}

} // namespace tf::game
