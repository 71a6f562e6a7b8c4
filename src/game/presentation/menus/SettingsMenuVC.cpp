/*
 * Connects the settings screen's rows and buttons to GameSettings. A toggled row reaches Toggled,
 * the volume operations reach ChangeVolume, and both write the setting, play the switch sound and
 * call Refresh. Refresh goes the other way, from the settings to the rows and the volume label,
 * and also runs whenever the screen is enabled. The language operation works on StringTable and
 * SaveManager instead, but ends with the same sound and Refresh.
 */
#include "game/presentation/menus/SettingsMenuVC.h"

#include "engine/text/StringTable.h"
#include "engine/ui/Label.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/ToggleOptionVC.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SettingsMenuVC)

void SettingsMenuVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("musicOption", musicOption);
    v("soundOption", soundOption);
    v("damageOption", damageOption);
    v("shakeOption", shakeOption);
    v("fullscreenOption", fullscreenOption);
    v("volumeLabel", volumeLabel);
    v("volumeFormat", volumeFormat);
    v("volumeStep", volumeStep, ranges::kVolumeStep);
    v("switchToggle", switchToggle);
    v("switchVolume", switchVolume, ranges::kShare);
}

void SettingsMenuVC::DeclareOperations(OpTable<SettingsMenuVC>& t) {
    t.Add("VolumeDown", &SettingsMenuVC::VolumeDown);
    t.Add("VolumeUp", &SettingsMenuVC::VolumeUp);
    t.Add("Refresh", &SettingsMenuVC::Refresh);
    t.Add("NextLanguage", &SettingsMenuVC::NextLanguage);
}

void SettingsMenuVC::Awake() {
    // The rows share one handler, which later tells them apart by pointer. Rows left unset are
    // skipped, so a screen may leave out an option.
    for (ToggleOptionVC* row : {musicOption.Get(), soundOption.Get(), damageOption.Get(), shakeOption.Get(),
                                fullscreenOption.Get()})
        if (row) row->didToggleOption.Add(this, [this](ToggleOptionVC* r, bool s) { Toggled(r, s); });
}

void SettingsMenuVC::OnEnable() {
    Refresh();
}

void SettingsMenuVC::Refresh() {
    const GameSettings* settings = GameSettings::Instance();
    // Without settings there is nothing to show, and the rows and label keep what they had.
    if (!settings) return;
    if (ToggleOptionVC* row = musicOption.Get()) row->UpdateToggleState(settings->playBackgroundMusic);
    if (ToggleOptionVC* row = soundOption.Get()) row->UpdateToggleState(settings->playSoundEffects);
    if (ToggleOptionVC* row = damageOption.Get()) row->UpdateToggleState(settings->showDamageText);
    if (ToggleOptionVC* row = shakeOption.Get()) row->UpdateToggleState(settings->screenShake);
    if (ToggleOptionVC* row = fullscreenOption.Get()) row->UpdateToggleState(settings->fullscreen);
    if (Label* label = volumeLabel.Get()) {
        std::string text = volumeFormat;
        // The 3 below is the length of "{0}". With the format "{0}%" and a volume of 70 the label
        // reads "70%"; only the first placeholder is filled, and a format without one is shown as
        // it stands.
        const size_t at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, std::to_string(settings->masterVolumePercent));
        label->SetText(text);
    }
}

void SettingsMenuVC::Toggled(ToggleOptionVC* row, bool newState) {
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    // The row's identity selects the setting. A row that matches none changes no setting but still
    // gets the sound and the refresh.
    if (row == musicOption.Get()) {
        settings->SetPlayBackgroundMusic(newState);
        // The music switch also goes to the sound manager, with the state just set; the other rows
        // need only their setter here.
        SoundEffectsManager::ApplyMasterVolumeFor(newState);
    } else if (row == soundOption.Get()) {
        settings->SetPlaySoundEffects(newState);
    } else if (row == damageOption.Get()) {
        settings->SetShowDamageText(newState);
    } else if (row == shakeOption.Get()) {
        settings->SetScreenShake(newState);
    } else if (row == fullscreenOption.Get()) {
        settings->SetFullscreen(newState);
    }
    // Heard even when sound effects have just been switched off.
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && switchToggle)
        sounds->PlayUISound(switchToggle, switchVolume, true);
    Refresh();
}

void SettingsMenuVC::ChangeVolume(int delta) {
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    // No limit is applied here: at 100 with a step of 10 the setter receives 110, and Refresh then
    // shows the value it kept.
    settings->SetMasterVolumePercent(settings->masterVolumePercent + delta);
    SoundEffectsManager::ApplyMasterVolumeFor(settings->playBackgroundMusic);
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && switchToggle)
        sounds->PlayUISound(switchToggle, switchVolume, true);
    Refresh();
}

void SettingsMenuVC::NextLanguage() {
    const std::vector<std::string> languages = StringTable::AvailableLanguages();
    // The choice below falls back on front(), which needs at least one entry.
    if (languages.empty()) return;
    auto it = std::find(languages.begin(), languages.end(), StringTable::Language());
    // Steps through the list in a ring: from the last language, or from one that is not in the
    // list, it goes to the first. With two entries, repeated taps alternate between them.
    const std::string next =
        it == languages.end() || it + 1 == languages.end() ? languages.front() : *(it + 1);
    SaveManager::SetLanguage(next);
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && switchToggle)
        sounds->PlayUISound(switchToggle, switchVolume, true);
    Refresh();
}

void SettingsMenuVC::VolumeDown() {
    ChangeVolume(-volumeStep);
}

void SettingsMenuVC::VolumeUp() {
    ChangeVolume(volumeStep);
}

} // namespace tf::game
