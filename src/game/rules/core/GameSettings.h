#pragma once
// GameSettings: the game's switches for the whole run. The three player settings of the pause menu (damage
// numbers, sound effects, music) are loaded from the store when the service is created, saved on every change
// and announced to listeners; the match rules (free or unlocked things, bonus gold) are set by the main menu
// before every match (NormalMode / GodMode) or, for a match scene started on its own, by DevGameSettings.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace tf::game {

class SaveManager;

class GameSettings : public Singleton<GameSettings> {
    TF_COMPONENT(GameSettings, Singleton<GameSettings>)
public:
    using DidChangeShowDamageDelegate = Event<bool>;            // the new damage-number setting
    using DidChangeSoundEffectsToggleDelegate = Event<bool>;    // the new sound-effects setting
    using DidChangeBackgroundMusicToggleDelegate = Event<bool>; // the new music setting

    Ref<SaveManager> saveManager;       // the store; the SaveManager instance unless set in the scene
    float turretSaleRefundRatio = 0.5f; // share of a turret's cost paid back when it is sold
    bool showDebugUI = false;           // the HUD shows its debug panel
    bool allowFreeAgeUp = false;        // evolutions cost 0 XP
    bool allowFreeSpellCast = false;    // special spells cost 0 XP
    bool allowNoCDSpellCast = false;    // special spells have no cooldown
    bool autoUnlockUnits = false;       // no unit type is ever locked by research
    bool allowFreeTowerBuild = false;   // tower blocks cost 0 gold
    bool allowFreeTurretBuild = false;  // turrets cost 0 gold (so their refunds are 0 too)
    bool showTutorial = false;          // the next match shows the tutorial overlay
    bool isDevMode = false;             // developer mode is on
    bool settingsSet = false;           // the menu has set the match rules in this run
    int bonusGold = 0;                  // added to each team's starting gold, the AI's included
    DidChangeShowDamageDelegate didChangeShowDamageDelegate;
    bool showDamageText = true;     // loaded from the store at creation
    float soundEffectVolume = 1.0f; // volume of the simple sound calls
    DidChangeSoundEffectsToggleDelegate didChangeSoundEffectsToggleDelegate;
    bool playSoundEffects = true; // loaded from the store at creation
    DidChangeBackgroundMusicToggleDelegate didChangeBackgroundMusicToggleDelegate;
    bool playBackgroundMusic = true; // loaded from the store at creation
    // The main menu's settings screen: all loaded from the store at creation, stored on every change.
    int masterVolumePercent = 100;    // scales the master output volume
    bool screenShake = true;          // the battle camera shakes
    bool fullscreen = false;          // the window covers the screen
    Event<> didChangeDisplaySettings; // master volume, screen shake or fullscreen changed

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GameSettings>& t);
    // Takes the SaveManager (if not set) and loads the three player settings.
    void Awake() override;

    // Each setter stores the value, then raises its notification with it.
    bool ShowDamageText() const { return showDamageText; }
    void SetShowDamageText(bool value);
    bool PlaySoundEffects() const { return playSoundEffects; }
    void SetPlaySoundEffects(bool value);
    bool PlayBackgroundMusic() const { return playBackgroundMusic; }
    void SetPlayBackgroundMusic(bool value);
    float SoundEffectVolume() const { return soundEffectVolume; }
    // Also switches sound effects on exactly when the volume is above 0 (stored and announced).
    void SetSoundEffectVolume(float value);

    void SetMasterVolumePercent(int percent); // kept within 0..100
    void SetScreenShake(bool value);
    void SetFullscreen(bool value); // also asks the platform for the window
    // The master volume's share (0..1).
    float MasterVolumeShare() const { return static_cast<float>(masterVolumePercent) / 100.0f; }

    // Developer rules: everything free and unlocked, 2^30 - 1 bonus gold.
    void GodMode();
    // Normal rules: nothing free, no bonus gold.
    void NormalMode();

    // The developer keys (knock-back, camera shake, event skip, pick-up drops, the turret buyer's keys) work
    // only while developer mode is on.
    static bool DevKeysLive() {
        if (ApplicationIsQuitting()) return false;
        const GameSettings* settings = Instance();
        return settings && settings->isDevMode;
    }

    static constexpr int kGodModeBonusGold = 1073741823; // 2^30 - 1

private:
    SaveManager* Store();
};

} // namespace tf::game
