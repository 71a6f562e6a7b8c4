#pragma once
// Scenes by name ("_Scenes/MainMenu", "_Scenes/GameWorld") and by build index. A scene is built by a
// registered builder (code that creates objects from data). Loading replaces the current scene: every object
// not marked to survive scene loads is destroyed (OnDestroy runs), then the builder runs with Awake held back
// until the whole scene exists. A load requested during a frame happens at the end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace tf {

// Progress of a background load: 0..1; done once the new scene is in place.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
};

class SceneManager : public WorldSystem {
public:
    using Builder = std::function<void(World&)>;
    // The build index of a scene is its registration order (0, 1, 2...).
    static void RegisterScene(const std::string& name, Builder builder, int preloadFrames = 3);
    // A scene that gets ready over several frames before it is built (reading its data files): the preparer,
    // called when an asynchronous load starts, returns a step; each frame the step does one slice of the work
    // and answers the share done so far (0..1); at 1 the scene is built. A plain LoadScene runs the steps at
    // once. Scenes without one count `preloadFrames` frames instead.
    using Step = std::function<float()>;
    using Preparer = std::function<Step(World&)>;
    static void SetScenePreparer(const std::string& name, Preparer preparer);
    static void ClearRegisteredScenes();
    static int BuildIndexOf(const std::string& name); // -1 if unknown
    static int SceneCount();

    explicit SceneManager(World& world);
    ~SceneManager() override;
    static SceneManager* Current();

    // Loads at the end of the current frame (at once when called between frames). False for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads over several frames, with progress.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return active_; }
    int ActiveSceneIndex() const { return BuildIndexOf(active_); }
    // Performs a pending load now (between frames).
    void FlushPendingLoad();

    void EndOfFrame() override;

private:
    void DoLoad(const std::string& name);
    World& world_;
    std::string active_;
    std::string pending_;
    std::shared_ptr<SceneLoadOperation> async_;
    Step asyncStep_;
    int asyncFramesLeft_ = 0;
};

} // namespace tf
