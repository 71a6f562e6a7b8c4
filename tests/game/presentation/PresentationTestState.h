#pragma once
// The presentation's part of the game tests' fresh state (GameTestState.h): the SoundEffectsManager
// singleton is found or created afresh in each test's World, and it hears the rules' sound cues, as in the
// game. A test binary that includes this header anywhere gets the reset in every ResetGameState.
#include "../GameTestState.h"
#include "game/presentation/audio/SoundEffectsManager.h"

namespace tf::game::testing {

inline const bool kPresentationStateResets = [] {
    MoreGameStateResets().push_back([] {
        Singleton<SoundEffectsManager>::ResetForNewWorld();
        SoundEffectsManager::ListenToSoundCues();
    });
    return true;
}();

} // namespace tf::game::testing
