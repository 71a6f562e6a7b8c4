#pragma once
// SaveManager: the only part of the game that reads and writes the game's keys in the persistent store
// (settings, lifetime damage, achievement completion, generals' progress). A key that was never written reads
// as its default, so no read can fail.
//
// The store file: the game uses Store's default (the SDL pref path); the harness and tests call
// SetStorePath() before the first use to point it elsewhere.
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/store/Store.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class SaveManager : public Singleton<SaveManager> {
    TF_COMPONENT(SaveManager, Singleton<SaveManager>)
public:
    using AIOpponent = GlobalVariables::AIOpponent;

    // When the damage totals are written.
    enum class SaveType : int {
        Continuous = 0, // on every change
        KeyMoments = 1  // only when the caller marks the moment as a key moment
    };

    struct Keys {
        static constexpr const char* ShowDamageText = "ShouldShowDamageText";
        static constexpr const char* PlaySoundEffects = "ShouldPlaySoundEffects";
        static constexpr const char* PlayBackgroundMusic = "ShouldPlayBackgroundMusic";
        // The main menu's settings screen.
        static constexpr const char* MasterVolume = "MasterVolumePercent"; // 0..100, missing 100
        static constexpr const char* ScreenShake = "ShouldShakeScreen";    // flag, missing 1
        static constexpr const char* Fullscreen = "ShouldUseFullscreen";   // flag, missing 0
        static constexpr const char* Language =
            "Language"; // a string table's name ("zh", "en"), missing "zh"
        static constexpr const char* TutorialSeen = "TutorialSeen";
    };
    static constexpr const char* DefaultLanguage = "zh";
    struct DamageVariables {
        static constexpr const char* LifetimeDamageDealt = "lifetimeDamageDealt";
        static constexpr const char* LifetimeDamageTaken = "lifetimeDamageTaken";
    };
    struct Generals {
        static constexpr const char* Brom = "BromKey";
        static constexpr const char* GeneralGerard = "GerardKey";
        static constexpr const char* Hannibal = "HannibalKey";
        static constexpr const char* Ramnificent = "RamnificentKey";
        static constexpr const char* Gongas = "GongasKey";
        static constexpr const char* Hades = "HadesKey";
        static constexpr const char* Leon = "LeonKey";
        static constexpr const char* Rasputin = "RasputinKey";
        static constexpr const char* Stalin = "StalinKey";
        static constexpr const char* Voltonator = "VoltKey";
    };
    // Suffix of a general's defeated key ("BromKeyDefeated").
    static constexpr const char* DefeatedSuffix = "Defeated";
    // Completion key of the first standard-match victory (the achievement the Hades unlock depends on). The
    // achievements' identifiers double as their completion keys; this one must stay equal to the identifier
    // of that achievement.
    static constexpr const char* EasyModeVictoryAchievementID = "Victory";

    SaveType saveType = SaveType::Continuous;
    std::string TotalGeneralsDefeated = "TotalGeneralsDefeatedKey"; // key of the defeated-generals count

    void VisitFields(FieldVisitor& v) override;

    // --- The store file -----------------------------------------------------------------------------------
    // Where the store lives; empty = Store's default path. Takes effect at the next use (an open store is
    // closed). A scratch store (the harness's own file) may leave its writes to the operating system
    // (Store::Durability::Unsynced); the player's store is always synced.
    static void SetStorePath(const std::string& path,
                             Store::Durability durability = Store::Durability::Synced);
    static const std::string& StorePath();
    // The process-wide store (opened on first use). Also read directly by the platform sign-in.
    static Store& TheStore();
    // Closes the store (the next use reopens it at StorePath()).
    static void CloseStore();

    // --- Damage totals --------------------------------------------------------------------------------
    void SaveTotalDamageDealt(int damageDealt, bool isKeyMoment);
    void SaveTotalDamageTaken(int damage, bool isKeyMoment);
    int GetTotalDamageDealt() const;
    int GetTotalDamageTaken() const;

    // --- Achievements ---------------------------------------------------------------------------------
    bool IsAchievementCompleted(const std::string& achievementName) const;
    void CompleteAchievement(const std::string& achievementName);

    // --- The player's settings (missing = on) ---------------------------------------------------------
    bool ShowDamageText() const;
    void SetShowDamageText(bool value);
    bool PlaySoundEffects() const;
    void SetPlaySoundEffects(bool value);
    bool PlayBackgroundMusic() const; // also logs the stored value
    void SetPlayBackgroundMusic(bool value);
    // The settings screen's own: master volume in percent, screen shake, fullscreen.
    int MasterVolumePercent() const;
    void SetMasterVolumePercent(int percent); // kept within 0..100
    bool ScreenShake() const;
    void SetScreenShake(bool value);
    bool Fullscreen() const;
    void SetFullscreen(bool value);
    // The stored language; one with no string table (or a number) reads "zh" and logs one line.
    static std::string Language();
    // Stores `language` and makes its string table current (every label by id relayouts at once).
    static void SetLanguage(const std::string& language);
    // Makes the stored language's table current; called once at start.
    static void ApplyStoredLanguage();
    // The tutorial page has been shown once on this device (a fresh store: not yet).
    static bool TutorialSeen();
    static void SetTutorialSeen(bool seen = true);

    // --- Generals -------------------------------------------------------------------------------------
    bool IsGeneralUnlocked(AIOpponent selectedOpponent) const;
    void UnlockGeneral(AIOpponent selectedOpponent);
    // Marks the general beaten and recounts "TotalGeneralsDefeatedKey".
    void GeneralDefeated(AIOpponent selectedOpponent);
    bool IsGeneralDefeated(AIOpponent selectedOpponent) const;
    // The value under `GeneralValue` + "Defeated" (missing = 0).
    int DefeatValue(const std::string& GeneralValue) const;
    // The general's key ("BromKey"); null for Default and any value outside 1..10.
    static const char* GeneralKey(AIOpponent opponent);

    // The int under `key` when it lies in min..max; otherwise (text, out of range) `missing`, logging one
    // line naming the key the first time a key is found holding nonsense. Missing keys read `missing`.
    static int ReadChecked(const std::string& key, int missing, int min, int max);

private:
    static bool ReadFlag(const char* key);
    static void WriteFlag(const char* key, bool value);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::SaveManager::SaveType, {"Continuous", 0}, {"KeyMoments", 1})
