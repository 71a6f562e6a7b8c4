#pragma once
// The process-wide state every game test starts from, reset in one place: the menu's choices and the match
// flags (GlobalVariables), the rules' service singletons (GameSettings, SaveManager, found or created afresh
// in the next World instead of answering none after the last test's World went), the store file, the input
// state, the log and the language (Chinese) (errors only on stderr, no lines kept). Layers above the rules
// add their own resets (MoreGameStateResets; the presentation's: presentation/PresentationTestState.h). Call it before the
// test's World is created.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/text/StringTable.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game::testing {

// Resets a higher layer's test header adds, run by ResetGameState after the rules' own.
inline std::vector<std::function<void()>>& MoreGameStateResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// `storePath`: the store file the test's SaveManager opens on first use.
inline void ResetGameState(const std::string& storePath) {
    GlobalVariables::ResetToProcessStart();
    Singleton<GameSettings>::ResetForNewWorld();
    Singleton<SaveManager>::ResetForNewWorld();
    for (const auto& reset : MoreGameStateResets())
        reset();
    SaveManager::SetStorePath(storePath);
    Input::Reset();
    Log::SetStderrLevel(LogLevel::Error);
    Log::Clear();
    if (StringTable::Language() != SaveManager::DefaultLanguage)
        StringTable::SetLanguage(SaveManager::DefaultLanguage);
}

} // namespace tf::game::testing
