#pragma once
// The game's shared vocabulary and the state that lives for the whole run rather than for one scene:
// the main menu's choices (difficulty, opponent, generals mode), the pause flag and the world speed.
// Nothing here is stored; it survives scene loads because it is static.
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace tf::game {

class GlobalVariables {
public:
    GlobalVariables() = delete;

    enum class UnitType : int {
        Support = 0,
        Infantry = 1,
        AntiArmor = 2,
        Armor = 3,
        Special = 4,
        Turret = 5,
        Door = 6,
        World = 7
    };
    enum class BiologicalType : int { Human = 0, Machine = 1, Robot = 2, Mythical = 3 };
    enum class TurretType : int { Weak = 0, Medium = 1, Strong = 2, DoesntMatter = 3 };
    enum class Difficulty : int { Easy = 0, Normal = 1, Hard = 2, Insane = 3 };
    enum class WorldSpeed : int { Normal = 0, Fast = 1, Fastest = 2 };
    enum class AIOpponent : int {
        Default = 0,
        BromTheBasher = 1,
        GeneralGerard = 2,
        Hannibal = 3,
        Ramnificant = 4,
        GongasKang = 5,
        LeonTheLord = 6,
        Rasputin = 7,
        StalisovTheSupreme = 8,
        Voltornator = 9,
        Hades = 10
    };

    // Listeners told when the pause flag is toggled (the new state).
    using ToggledGamePause = Event<bool>;
    static ToggledGamePause gamePausedStateChanged;

    static bool GamePaused() { return gamePaused; }
    // Toggles pause, notifies, and sets the time scale (0 when paused, the world speed's scale otherwise).
    static void ToggleGamePause();
    // Sets the flag only: no notification, time scale unchanged.
    static void ToggleGamePause(bool state) { gamePaused = state; }
    static bool IsGhostMode() { return isGhostMode; }
    static void SetGhostMode(bool newGhostMode) { isGhostMode = newGhostMode; }
    static float GameDifficultyBonus() { return difficultyBonus; }
    static Difficulty GameDifficulty() { return ourDifficulty; }
    static void SetDifficulty(Difficulty newDifficulty);
    // One step up towards a ceiling that is only tested for equality.
    static void JumpDifficulty(Difficulty maxDifficulty);
    static void ResetGlobalVariables() { difficultyBonus = 1.0f; }
    // Advances the world speed and returns its time scale without applying it.
    static float NextWorldSpeed();
    // Advances the world speed and applies its time scale.
    static void ChangeGlobalWorldSpeed();
    static void ResetWorldSpeed();
    static void SetWorldSpeed(WorldSpeed newSpeed) { currentSpeed = newSpeed; }
    static float CurrentWorldSpeed();
    static WorldSpeed CurrentSpeedSetting() { return currentSpeed; }
    static AIOpponent CurrentOpponent() { return opponent; }
    static bool IsGeneralsMode() { return isGeneralsMode; }
    static void SetGeneralsMode(bool generalsMode, AIOpponent newOpponent) {
        isGeneralsMode = generalsMode;
        opponent = newOpponent;
    }

    // Master output volume with and without background music.
    static float AudioListenerVolume;
    static float AudioListenerVolumeNoMusic;

    // Raw state (read by the match controller and tests).
    static bool gamePaused;
    static bool isGhostMode;
    static float difficultyBonus;
    static Difficulty ourDifficulty;
    static WorldSpeed currentSpeed;
    static AIOpponent opponent;
    static bool isGeneralsMode;

    // Back to the values the process starts with (tests).
    static void ResetToProcessStart();
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::GlobalVariables::UnitType, {"Support", 0}, {"Infantry", 1}, {"AntiArmor", 2},
              {"Armor", 3}, {"Special", 4}, {"Turret", 5}, {"Door", 6}, {"World", 7})
TF_ENUM_NAMES(tf::game::GlobalVariables::BiologicalType, {"Human", 0}, {"Machine", 1}, {"Robot", 2},
              {"Mythical", 3})
TF_ENUM_NAMES(tf::game::GlobalVariables::TurretType, {"Weak", 0}, {"Medium", 1}, {"Strong", 2},
              {"DoesntMatter", 3})
TF_ENUM_NAMES(tf::game::GlobalVariables::Difficulty, {"Easy", 0}, {"Normal", 1}, {"Hard", 2}, {"Insane", 3})
TF_ENUM_NAMES(tf::game::GlobalVariables::WorldSpeed, {"Normal", 0}, {"Fast", 1}, {"Fastest", 2})
TF_ENUM_NAMES(tf::game::GlobalVariables::AIOpponent, {"Default", 0}, {"BromTheBasher", 1},
              {"GeneralGerard", 2}, {"Hannibal", 3}, {"Ramnificant", 4}, {"GongasKang", 5},
              {"LeonTheLord", 6}, {"Rasputin", 7}, {"StalisovTheSupreme", 8}, {"Voltornator", 9},
              {"Hades", 10})
