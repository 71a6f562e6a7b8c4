#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace tf {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    world_.AddSystem(this);
    // Animators enabled before the system existed.
    for (Animator* a : world_.FindObjectsOfType<Animator>())
        if (a->IsActiveAndEnabled()) Add(*a);
}

AnimationSystem::~AnimationSystem() {
    world_.RemoveSystem(this);
}

AnimationSystem* AnimationSystem::Find(World& world) {
    for (WorldSystem* s : world.Systems())
        if (auto* a = dynamic_cast<AnimationSystem*>(s)) return a;
    return nullptr;
}

void AnimationSystem::Add(Animator& animator) {
    // The constructor's sweep and OnEnable can both offer the same animator; a second entry would
    // step it twice per frame.
    for (const Ref<Animator>& r : animators_)
        if (r.Get() == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationSystem::AnimationStep(float dt) {
    if (dt <= 0) return;
    // Index loop over the animators present at the start: events may enable new ones (next frame).
    const size_t n = animators_.size();
    bool idle = false; // one was gone or switched off before its step: sweep the list afterwards
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].Get();
        if (a && a->IsActiveAndEnabled())
            a->Step(dt, rigPoses_);
        else
            idle = true;
    }
    // A step may also switch animators off (its clip events): those leave at the next frame's sweep, having
    // had no step of their own in between.
    if (idle)
        animators_.erase(
            std::remove_if(animators_.begin(), animators_.end(),
                           [](const Ref<Animator>& r) { return !r || !r->IsActiveAndEnabled(); }),
            animators_.end());
}

} // namespace tf
