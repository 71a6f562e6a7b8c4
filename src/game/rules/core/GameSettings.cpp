/*
 * Holds the switches other code reads during a run and keeps the player's choices in the
 * SaveManager. Awake fills the fields from the store; after that each stored setting changes
 * through its setter, which updates the field, writes the store and then notifies listeners.
 * GodMode and NormalMode set the match rules as a group, and these are neither stored nor
 * announced, so code sees them only when it next reads the fields.
 */
#include "game/rules/core/GameSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameSettings)

void GameSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("saveManager", saveManager);
    v("turretSaleRefundRatio", turretSaleRefundRatio);
    v("showDebugUI", showDebugUI);
    v("allowFreeAgeUp", allowFreeAgeUp);
    v("allowFreeSpellCast", allowFreeSpellCast);
    v("allowNoCDSpellCast", allowNoCDSpellCast);
    v("autoUnlockUnits", autoUnlockUnits);
    v("allowFreeTowerBuild", allowFreeTowerBuild);
    v("allowFreeTurretBuild", allowFreeTurretBuild);
    v("showTutorial", showTutorial);
    v("isDevMode", isDevMode);
    v("settingsSet", settingsSet);
    v("bonusGold", bonusGold);
    v("showDamageText", showDamageText);
    v("soundEffectVolume", soundEffectVolume);
    v("playSoundEffects", playSoundEffects);
    v("playBackgroundMusic", playBackgroundMusic);
    v("masterVolumePercent", masterVolumePercent);
    v("screenShake", screenShake);
    v("fullscreen", fullscreen);
}

void GameSettings::DeclareOperations(OpTable<GameSettings>& t) {
    t.Add("GodMode", &GameSettings::GodMode);
    t.Add("NormalMode", &GameSettings::NormalMode);
    t.Add("SetShowDamageText", &GameSettings::SetShowDamageText);
    t.Add("SetPlaySoundEffects", &GameSettings::SetPlaySoundEffects);
    t.Add("SetPlayBackgroundMusic", &GameSettings::SetPlayBackgroundMusic);
    t.Add("SetSoundEffectVolume", &GameSettings::SetSoundEffectVolume);
    t.Add("SetMasterVolumePercent", &GameSettings::SetMasterVolumePercent);
    t.Add("SetScreenShake", &GameSettings::SetScreenShake);
    t.Add("SetFullscreen", &GameSettings::SetFullscreen);
}

void GameSettings::Awake() {
    // A store set in the scene wins over the shared instance.
    if (!saveManager) saveManager = SaveManager::Instance();
    // Fields are assigned directly, not through the setters, so loading neither writes back to the
    // store nor raises events. Without a store the defaults from the header stay.
    if (SaveManager* store = Store()) {
        showDamageText = store->ShowDamageText();
        playSoundEffects = store->PlaySoundEffects();
        playBackgroundMusic = store->PlayBackgroundMusic();
        masterVolumePercent = store->MasterVolumePercent();
        screenShake = store->ScreenShake();
        fullscreen = store->Fullscreen();
    }
    // The window as the player left it (a windowed start stays as the command line asked).
    if (fullscreen) Application::SetFullscreen(true);
}

// May answer null after logging a warning, so each caller tests the result before using it.
SaveManager* GameSettings::Store() {
    SaveManager* store = saveManager.Get();
    // During shutdown the SaveManager may already be gone; the setting still changes for this run.
    if (!store) Log::Warning("GameSettings: no SaveManager, the setting is not stored");
    return store;
}

// The field changes first and the event comes last, so a listener that reads the setting back
// already sees the new value. The event is raised even when the value is unchanged or could not be
// stored.
void GameSettings::SetShowDamageText(bool value) {
    showDamageText = value;
    if (SaveManager* store = Store()) store->SetShowDamageText(value);
    didChangeShowDamageDelegate.Raise(value);
}

void GameSettings::SetPlaySoundEffects(bool value) {
    playSoundEffects = value;
    if (SaveManager* store = Store()) store->SetPlaySoundEffects(value);
    didChangeSoundEffectsToggleDelegate.Raise(value);
}

void GameSettings::SetPlayBackgroundMusic(bool value) {
    playBackgroundMusic = value;
    if (SaveManager* store = Store()) store->SetPlayBackgroundMusic(value);
    didChangeBackgroundMusicToggleDelegate.Raise(value);
}

void GameSettings::SetMasterVolumePercent(int percent) {
    // Clamped before it is stored: -5 becomes 0 and 130 becomes 100, which keeps MasterVolumeShare
    // within 0 to 1.
    masterVolumePercent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    if (SaveManager* store = Store()) store->SetMasterVolumePercent(masterVolumePercent);
    // This event carries no value and is shared by three settings, so listeners must read the
    // fields again.
    didChangeDisplaySettings.Raise();
}

void GameSettings::SetScreenShake(bool value) {
    screenShake = value;
    if (SaveManager* store = Store()) store->SetScreenShake(value);
    didChangeDisplaySettings.Raise();
}

void GameSettings::SetFullscreen(bool value) {
    fullscreen = value;
    if (SaveManager* store = Store()) store->SetFullscreen(value);
    // The platform is asked before the event, so listeners run after the window request has been
    // made.
    Application::SetFullscreen(value);
    didChangeDisplaySettings.Raise();
}

// The level itself lasts only for this run; what reaches the store is the on/off switch. A value
// of 0.3 turns effects on, 0 turns them off, and each call raises the toggle event.
void GameSettings::SetSoundEffectVolume(float value) {
    soundEffectVolume = value;
    SetPlaySoundEffects(value > 0.0f);
}

void GameSettings::GodMode() {
    isDevMode = true;
    settingsSet = true;
    allowFreeTowerBuild = true;
    allowFreeTurretBuild = true;
    allowFreeAgeUp = true;
    allowFreeSpellCast = true;
    allowNoCDSpellCast = true;
    autoUnlockUnits = true;
    // About half the int range, which leaves room for a team's starting gold to be added without
    // overflow.
    bonusGold = kGodModeBonusGold;
}

// Must reset every rule that GodMode sets, since the service keeps its fields between matches and
// a forgotten one would carry over. settingsSet becomes true in both modes: it records that rules
// were chosen, not which.
void GameSettings::NormalMode() {
    isDevMode = false;
    allowFreeTowerBuild = false;
    allowFreeTurretBuild = false;
    allowFreeAgeUp = false;
    allowFreeSpellCast = false;
    allowNoCDSpellCast = false;
    autoUnlockUnits = false;
    settingsSet = true;
    bonusGold = 0;
}

} // namespace tf::game
