/*
 * Finds the folders the program reads from and saves to, and remembers them. The data, asset and
 * baked folders come from an environment variable if set, otherwise from one layout lookup shared
 * by all three. The save folder comes from its own variable or from SDL, and in the SDL case files
 * from an older nested folder are moved up first. Results stay in one static state until Reset,
 * and the returned references point into it, so they must not be kept across a Reset.
 */
#include "engine/core/Paths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tf {
namespace {

// An empty optional means not looked up yet, which differs from a lookup that gave an empty text.
struct PathsState {
    std::optional<std::string> exe, data, assets, baked, save;
    bool layoutRead = false;
    std::string layoutData, layoutAssets, layoutBaked; // from the installed, build-tree or portable layout
};

PathsState& PathsS() {
    static PathsState s;
    return s;
}

// Stops at one character, so "/" survives while "/opt/game//" becomes "/opt/game".
std::string PathsTrim(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

// A variable set to an empty text counts as unset.
std::string PathsEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? PathsTrim(v) : std::string();
}

bool PathsIsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Reads timefront-paths.json (a build tree); false when it is not there or not readable.
bool PathsReadBuildTree(const fs::path& file, PathsState& s) {
    std::ifstream in(file);
    if (!in) return false;
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        // `at` throws on a missing key, so a file may be rejected after some fields were written.
        // That does no harm: the caller goes on until another source fills all three.
        s.layoutData = PathsTrim(doc.at("data").get<std::string>());
        s.layoutAssets = PathsTrim(doc.at("assets").get<std::string>());
        s.layoutBaked = PathsTrim(doc.at("baked").get<std::string>());
        return true;
    } catch (const std::exception& e) {
        Log::Warning("Paths: " + file.string() + " is not a build-tree paths file (" + e.what() + ")");
        return false;
    }
}

// Tries the installed layout, then a build tree, then folders beside the executable. From
// /opt/game/bin the first test is /opt/game/share/timefront/data; only "data" is tested, and the
// other two folders follow from it.
void PathsReadLayout() {
    PathsState& s = PathsS();
    if (s.layoutRead) return;
    s.layoutRead = true;
    const fs::path exe = Paths::ExecutableDir();
    const fs::path share = exe.parent_path() / "share" / "timefront";
    if (PathsIsDir(share / "data")) {
        s.layoutData = (share / "data").string();
        s.layoutAssets = (share / "assets").string();
        s.layoutBaked = (share / "baked").string();
        return;
    }
    // Climbs from the executable's folder: /a/build/bin, /a/build, /a, then /. The root is its own
    // parent, so the check below ends the loop there; a relative path ends by becoming empty.
    for (fs::path dir = exe; !dir.empty(); dir = dir.parent_path()) {
        if (PathsReadBuildTree(dir / "timefront-paths.json", s)) return;
        if (dir == dir.parent_path()) break;
    }
    s.layoutData = (exe / "data").string();
    s.layoutAssets = (exe / "assets").string();
    s.layoutBaked = (exe / "baked").string();
}

// The layout is read only if the variable gives nothing. The result is cached, so changing the
// variable later has no effect before Reset.
const std::string& PathsResolve(std::optional<std::string>& slot, const char* env,
                                std::string PathsState::*layout) {
    if (!slot) {
        std::string v = PathsEnv(env);
        if (v.empty()) {
            PathsReadLayout();
            v = PathsS().*layout;
        }
        slot = std::move(v);
    }
    return *slot;
}

bool PathsMoveEntry(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Another file system: copy, then remove the original.
    fs::copy(from, to, fs::copy_options::recursive, ec);
    // The original is removed only after a complete copy, so a failed copy loses nothing.
    if (ec) return false;
    fs::remove_all(from, ec);
    return true;
}

} // namespace

const std::string& Paths::ExecutableDir() {
    PathsState& s = PathsS();
    if (!s.exe) {
        char* base = SDL_GetBasePath();
        // Falls back to the working directory when SDL cannot tell the base path.
        s.exe = base ? PathsTrim(base) : std::string(".");
        SDL_free(base);
    }
    return *s.exe;
}

const std::string& Paths::DataDir() {
    return PathsResolve(PathsS().data, "TIMEFRONT_DATA_DIR", &PathsState::layoutData);
}
const std::string& Paths::AssetDir() {
    return PathsResolve(PathsS().assets, "TIMEFRONT_ASSET_DIR", &PathsState::layoutAssets);
}
const std::string& Paths::BakedDir() {
    return PathsResolve(PathsS().baked, "TIMEFRONT_BAKED_DIR", &PathsState::layoutBaked);
}

const std::string& Paths::SaveDir() {
    PathsState& s = PathsS();
    if (!s.save) {
        std::string folder = PathsEnv("TIMEFRONT_SAVE_DIR");
        if (folder.empty()) {
            // One name: "" as the organisation gives $XDG_DATA_HOME/Timefront/ rather than
            // .../Timefront/Timefront/.
            if (char* pref = SDL_GetPrefPath("", "Timefront")) {
                folder = PathsTrim(pref);
                SDL_free(pref);
                // Runs before the path is handed out, so callers find the moved files in place. A
                // folder given by the variable is never migrated.
                MoveOldSaveFolder(folder);
            }
        } else {
            std::error_code ec;
            fs::create_directories(folder, ec);
        }
        s.save = std::move(folder);
    }
    return *s.save;
}

bool Paths::MoveOldSaveFolder(const std::string& saveDir) {
    const fs::path newDir = saveDir;
    const fs::path oldDir = newDir / "Timefront";
    std::error_code ec;
    // An existing store.db means the new folder is already in use, and old files must not be mixed
    // into it.
    if (!PathsIsDir(oldDir) || fs::exists(newDir / "store.db", ec)) return false;
    bool moved = false, complete = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(oldDir, ec)) {
        const fs::path target = newDir / entry.path().filename();
        // symlink_status does not follow links, so even a dangling link counts as taken. Existing
        // entries are never overwritten; the old ones stay put.
        if (fs::exists(fs::symlink_status(target, ec))) {
            complete = false;
            continue;
        }
        if (PathsMoveEntry(entry.path(), target))
            moved = true;
        else
            complete = false;
    }
    // Removes only an empty folder, so anything still inside is kept.
    if (complete) fs::remove(oldDir, ec);
    if (moved)
        Log::Info("Paths: moved the save folder " + oldDir.string() + " to " + newDir.string() +
                  (complete ? "" : " (some files were left where they were)"));
    return moved;
}

// Drops the cached folders and the layout, so the next call reads the environment and disk again.
void Paths::Reset() {
    PathsS() = PathsState{};
}

} // namespace tf
