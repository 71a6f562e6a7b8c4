#pragma once
// The cache of animation data by name, loaded on first use from the library folder (data/anim/ by default):
//   controller "demo/humanoid" -> <root>/demo/humanoid.controller.json
//   clip       "demo/walk"     -> <root>/demo/walk.clip.json  (a controller's clip names without '/' are
//                                  looked up in the controller's folder)
//   skeleton   "demo/figure"   -> <root>/demo/figure.skeleton.json
// Loading throws DataError naming the file and field (a missing file names the file). Tests and tools may add
// data made in code under any name.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"

namespace tf {

class AnimationLibrary {
public:
    static AnimationLibrary& Instance();

    // Forgets everything loaded and reads from `folder` from now on.
    void SetRoot(const std::string& folder);
    const std::string& Root() const { return root_; }
    static std::string DefaultRoot(); // <data folder>/anim
    void Clear();

    std::shared_ptr<const AnimatorController> GetController(const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name);
    std::shared_ptr<const Skeleton> GetSkeleton(const std::string& name);

    // Data made in code (or parsed from text) under a name; replaces what was there.
    void AddController(const std::string& name, std::shared_ptr<const AnimatorController> c) {
        controllers_[name] = std::move(c);
    }
    void AddClip(const std::string& name, std::shared_ptr<const AnimationClip> c) {
        clips_[name] = std::move(c);
    }
    void AddSkeleton(const std::string& name, std::shared_ptr<const Skeleton> s) {
        skeletons_[name] = std::move(s);
    }
    // Parses a controller whose clip names are looked up as library names relative to `folder` ("" = root).
    std::shared_ptr<const AnimatorController>
    ParseController(const nlohmann::json& doc, const std::string& name, const std::string& folder);

    // Loads every controller and skeleton file below the root (and the clips they use), so that a scene can
    // fail at load rather than when a unit first appears. Throws DataError.
    void LoadAll();

private:
    AnimationLibrary();
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name); // null if no such file
    std::string root_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::unordered_map<std::string, std::shared_ptr<const Skeleton>> skeletons_;
};

} // namespace tf
