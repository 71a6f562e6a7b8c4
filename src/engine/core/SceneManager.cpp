/*
 * Keeps a process-wide table of scene builders and switches a World from one scene to another. A
 * plain load leaves its name in pending_, and an asynchronous one leaves an operation in async_
 * that EndOfFrame advances once per call. Both end in DoLoad, which unloads the old scene and runs
 * the builder between BeginSceneBuild and EndSceneBuild. Scenes must be registered before they are
 * requested, since unknown names are refused.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tf {
namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    int preloadFrames;
    SceneManager::Preparer preparer;
};
std::vector<SceneEntry>& Registry() {
    static std::vector<SceneEntry> r;
    return r;
}
SceneManager* g_currentSceneManager = nullptr;
const SceneEntry* FindScene(const std::string& name) {
    for (auto& e : Registry())
        if (e.name == name) return &e;
    return nullptr;
}
} // namespace

// Registering a known name again swaps its builder and frame count in place, so its build index
// and its preparer stay as they were.
void SceneManager::RegisterScene(const std::string& name, Builder b, int preloadFrames) {
    for (auto& e : Registry())
        if (e.name == name) {
            e.builder = std::move(b);
            e.preloadFrames = preloadFrames;
            return;
        }
    Registry().push_back(SceneEntry{name, std::move(b), preloadFrames, {}});
}

// Does nothing for a name that is not registered yet, so RegisterScene has to come first.
void SceneManager::SetScenePreparer(const std::string& name, Preparer preparer) {
    for (auto& e : Registry())
        if (e.name == name) e.preparer = std::move(preparer);
}

void SceneManager::ClearRegisteredScenes() {
    Registry().clear();
}

int SceneManager::BuildIndexOf(const std::string& name) {
    for (size_t i = 0; i < Registry().size(); ++i)
        if (Registry()[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::SceneCount() {
    return static_cast<int>(Registry().size());
}

SceneManager::SceneManager(World& world) : world_(world) {
    world_.AddSystem(this);
    g_currentSceneManager = this;
}

SceneManager::~SceneManager() {
    world_.RemoveSystem(this);
    // A newer manager may have taken over as current; only the manager still registered clears the
    // pointer.
    if (g_currentSceneManager == this) g_currentSceneManager = nullptr;
}

SceneManager* SceneManager::Current() {
    return g_currentSceneManager;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!FindScene(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    pending_ = name;
    if (world_.CurrentPhase() == World::Phase::Idle) FlushPendingLoad();
    return true;
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= SceneCount()) {
        Log::Error("Scene with build index " + std::to_string(index) + " couldn't be loaded: there are " +
                   std::to_string(SceneCount()) + " scenes");
        return false;
    }
    return LoadScene(Registry()[static_cast<size_t>(index)].name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    const SceneEntry* e = FindScene(name);
    if (!e) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        // An unknown scene gives an operation that is already finished, so a caller waiting on
        // isDone does not wait forever.
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    async_ = op;
    asyncFramesLeft_ = std::max(1, e->preloadFrames);
    asyncStep_ = e->preparer ? e->preparer(world_) : Step{};
    return op;
}

void SceneManager::FlushPendingLoad() {
    if (pending_.empty()) return;
    std::string name;
    // Emptied before the build: a builder that throws is not run again next frame, and a load
    // requested by the builder is not wiped afterwards.
    name.swap(pending_);
    DoLoad(name);
}

void SceneManager::DoLoad(const std::string& name) {
    const SceneEntry* e = FindScene(name);
    if (!e) return;
    world_.UnloadScene();
    active_ = name;
    world_.BeginSceneBuild();
    try {
        e->builder(world_);
    } catch (const std::exception& ex) {
        // Closes the build begun above even on failure, before the exception goes on to the
        // caller; active_ already names the new scene by then.
        world_.EndSceneBuild();
        Log::Error("Scene '" + name + "' failed to build: " + ex.what());
        throw;
    }
    world_.EndSceneBuild();
}

void SceneManager::EndOfFrame() {
    if (async_ && asyncStep_) {
        // One slice of the scene's own preparation per frame; the switch comes once it is all done.
        const float done = std::clamp(asyncStep_(), 0.0f, 1.0f);
        async_->progress = 0.9f * done;
        if (done >= 1) {
            auto op = async_;
            // Cleared before DoLoad, so an asynchronous load started by the builder is kept; the
            // local op keeps the finished operation alive.
            async_.reset();
            asyncStep_ = {};
            DoLoad(op->sceneName);
            op->progress = 1;
            op->isDone = true;
        }
    } else if (async_) {
        // Preloading: the progress creeps to 0.9, then the switch happens and it reads 1.
        const SceneEntry* e = FindScene(async_->sceneName);
        int total = e ? std::max(1, e->preloadFrames) : 1;
        --asyncFramesLeft_;
        // With 3 preload frames the calls give 0.3, 0.6 and 0.9; the third also loads the scene,
        // so callers then read 1.
        async_->progress =
            0.9f * static_cast<float>(total - std::max(0, asyncFramesLeft_)) / static_cast<float>(total);
        if (asyncFramesLeft_ <= 0) {
            auto op = async_;
            async_.reset();
            DoLoad(op->sceneName);
            op->progress = 1;
            op->isDone = true;
        }
    }
    // Runs last, so a plain load requested in the frame an asynchronous one completes replaces
    // that scene.
    FlushPendingLoad();
}

} // namespace tf
