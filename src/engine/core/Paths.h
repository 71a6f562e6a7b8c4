#pragma once
// Paths: where the program finds its read-only content (data/, assets/, the baked art and sounds) and where
// the player's files go (the save folder: the store, the log files). Nothing absolute is compiled in; each
// folder is looked up once, on first use, in this order:
//   1. an environment variable: TIMEFRONT_DATA_DIR, TIMEFRONT_ASSET_DIR, TIMEFRONT_BAKED_DIR,
//   TIMEFRONT_SAVE_DIR;
//   2. an installed layout beside the executable: <exe folder>/../share/timefront/{data,assets,baked};
//   3. a build tree: the file "timefront-paths.json" that CMake writes at the top of the build folder, found
//   in
//      the executable's folder or one of its parents ({"data": ..., "assets": ..., "baked": ...});
//   4. a portable layout: <exe folder>/{data,assets,baked}.
// The save folder is SDL's pref path for "Timefront" ($XDG_DATA_HOME/Timefront/ on Linux). Earlier versions
// used $XDG_DATA_HOME/Timefront/Timefront/; the first lookup moves what is there up one level (once, one log
// line) unless the new folder already holds a store.
// Folders are returned without a trailing slash. The platform layer (src/engine/platform) is the only caller
// of SDL besides this file; the game asks here.
#include <string>

namespace tf {

class Paths {
public:
    static const std::string& DataDir();
    static const std::string& AssetDir();
    static const std::string& BakedDir();
    // "" when SDL cannot give a user data folder (the store then runs in memory).
    static const std::string& SaveDir();
    // The executable's folder (SDL_GetBasePath), "." when unknown.
    static const std::string& ExecutableDir();

    // The folder names of the old save location inside `saveDir` ("<saveDir>/Timefront"), and the move
    // itself: returns true when it moved something. Exposed for tests; SaveDir() runs it on first use.
    static bool MoveOldSaveFolder(const std::string& saveDir);

    // Forget every folder looked up so far (tests change the environment and look again).
    static void Reset();
};

} // namespace tf
