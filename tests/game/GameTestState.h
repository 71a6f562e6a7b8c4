#pragma once
// The process-wide state every game test starts from, reset in one place: the menu's choices and the match
// flags (GlobalVariables), the service singletons (GameSettings, SaveManager, SoundEffectsManager, found or
// created afresh in the next World instead of answering none after the last test's World went), the store
// file, the input state, the log and the language (Chinese) (errors only on stderr, no lines kept). Call it
// before the test's World is created.
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/text/StringTable.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game::testing {

// `storePath`: the store file the test's SaveManager opens on first use.
inline void ResetGameState(const std::string& storePath) {
    GlobalVariables::ResetToProcessStart();
    Singleton<GameSettings>::ResetForNewWorld();
    Singleton<SaveManager>::ResetForNewWorld();
    Singleton<SoundEffectsManager>::ResetForNewWorld();
    SaveManager::SetStorePath(storePath);
    Input::Reset();
    Log::SetStderrLevel(LogLevel::Error);
    Log::Clear();
    if (StringTable::Language() != SaveManager::DefaultLanguage)
        StringTable::SetLanguage(SaveManager::DefaultLanguage);
}

} // namespace tf::game::testing
