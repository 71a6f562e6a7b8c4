#pragma once
// Steps every enabled Animator of a World in the animation phase of each frame (after routines, before
// LateUpdate), in the order they were enabled, with the scaled frame time. Nothing is stepped while the world
// is paused (time scale 0). Animators register themselves when enabled; the system drops them once they are
// disabled, inactive or destroyed.
//
// One per World, owned by whoever sets the World up (the scene runtime, a test):
//   World world;  AnimationSystem animation(world);
// It must be destroyed before its World.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace tf {

class Animator;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The system added to a World, or null.
    static AnimationSystem* Find(World& world);

    void Add(Animator& animator); // no-op if already there
    void AnimationStep(float dt) override;
    size_t Count() const { return animators_.size(); }
    // Whether the rigs' bones and slots are posed each step (on by default). A run that draws nothing turns
    // it off: state machines, clip events, object tracks (position, activity, properties) still run.
    void SetRigPoses(bool on) { rigPoses_ = on; }
    bool RigPoses() const { return rigPoses_; }

private:
    World& world_;
    bool rigPoses_ = true;
    std::vector<Ref<Animator>> animators_;
};

} // namespace tf
