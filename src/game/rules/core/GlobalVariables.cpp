/*
 * Keeps the match state that must survive scene loads: pause, world speed, difficulty, opponent
 * and listener volumes. Everything is static, so a value stays until something sets it again. The
 * speed step is stored apart from the clock's time scale, which lets a pause set the scale to 0
 * and a resume restore the chosen speed.
 */
#include "game/rules/core/GlobalVariables.h"

#include "engine/core/World.h"

namespace tf::game {

GlobalVariables::ToggledGamePause GlobalVariables::gamePausedStateChanged;
float GlobalVariables::AudioListenerVolume = 1.4f;
float GlobalVariables::AudioListenerVolumeNoMusic = 0.65f;
bool GlobalVariables::gamePaused = false;
bool GlobalVariables::isGhostMode = false;
float GlobalVariables::difficultyBonus = 1.0f;
GlobalVariables::Difficulty GlobalVariables::ourDifficulty = GlobalVariables::Difficulty::Easy;
GlobalVariables::WorldSpeed GlobalVariables::currentSpeed = GlobalVariables::WorldSpeed::Normal;
GlobalVariables::AIOpponent GlobalVariables::opponent = GlobalVariables::AIOpponent::Default;
bool GlobalVariables::isGeneralsMode = false;

// The flag flips first, then listeners hear of it, and the time scale is set last, so a scale set
// by a listener is overwritten. Resuming at Fast gives 1.5, not 1.
void GlobalVariables::ToggleGamePause() {
    gamePaused = !gamePaused;
    if (gamePausedStateChanged.HasListeners()) gamePausedStateChanged(gamePaused);
    Time::SetTimeScale(gamePaused ? 0.0f : CurrentWorldSpeed());
}

void GlobalVariables::SetDifficulty(Difficulty d) {
    switch (d) {
    case Difficulty::Easy:
        difficultyBonus = 0.6f;
        break;
    case Difficulty::Normal:
        difficultyBonus = 1.0f;
        break;
    case Difficulty::Hard:
        difficultyBonus = 1.55f;
        break;
    case Difficulty::Insane:
        difficultyBonus = 2.18f;
        break;
    default:
        break; // out of range: stored, bonus unchanged
    }
    ourDifficulty = d;
}

// Moves up one step at most and stops at the given limit: from Easy with limit Normal, the first
// call gives Normal and the second does nothing. Insane has no next step. Going through
// SetDifficulty keeps the bonus in line with the level.
void GlobalVariables::JumpDifficulty(Difficulty maxDifficulty) {
    if (ourDifficulty == maxDifficulty) return;
    switch (ourDifficulty) {
    case Difficulty::Easy:
        SetDifficulty(Difficulty::Normal);
        break;
    case Difficulty::Normal:
        SetDifficulty(Difficulty::Hard);
        break;
    case Difficulty::Hard:
        SetDifficulty(Difficulty::Insane);
        break;
    default:
        break;
    }
}

// Steps Normal, Fast, Fastest and back to Normal, returning the new scale. The caller has to apply
// it to the clock.
float GlobalVariables::NextWorldSpeed() {
    switch (currentSpeed) {
    case WorldSpeed::Normal:
        currentSpeed = WorldSpeed::Fast;
        return 1.5f;
    case WorldSpeed::Fast:
        currentSpeed = WorldSpeed::Fastest;
        return 2.0f;
    default:
        currentSpeed = WorldSpeed::Normal;
        return 1.0f;
    }
}

void GlobalVariables::ChangeGlobalWorldSpeed() {
    Time::SetTimeScale(NextWorldSpeed());
}

void GlobalVariables::ResetWorldSpeed() {
    currentSpeed = WorldSpeed::Normal;
    Time::SetTimeScale(1.0f);
}

// These scales must match those in NextWorldSpeed, or resuming from a pause would change the
// speed.
float GlobalVariables::CurrentWorldSpeed() {
    switch (currentSpeed) {
    case WorldSpeed::Normal:
        return 1.0f;
    case WorldSpeed::Fast:
        return 1.5f;
    case WorldSpeed::Fastest:
        return 2.0f;
    }
    // Reached only by a value outside the enum.
    return 1.0f;
}

// Repeats the initial values given at the definitions above, so a change there is needed here too.
// Listeners are dropped as well, and the clock's time scale is left alone.
void GlobalVariables::ResetToProcessStart() {
    gamePausedStateChanged.Clear();
    gamePaused = false;
    isGhostMode = false;
    difficultyBonus = 1.0f;
    ourDifficulty = Difficulty::Easy;
    currentSpeed = WorldSpeed::Normal;
    opponent = AIOpponent::Default;
    isGeneralsMode = false;
    AudioListenerVolume = 1.4f;
    AudioListenerVolumeNoMusic = 0.65f;
}

} // namespace tf::game
