/*
 * Schedules one delayed removal from the length of the animation state current at Start; later
 * state changes do not move it.
 */
#include "game/rules/units/AnimationAutoDestroy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimationAutoDestroy)

void AnimationAutoDestroy::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
    v("destroyParentObject", destroyParentObject);
}

float AnimationAutoDestroy::CurrentAnimationLength(const GameObject& object) {
    const Animator* animator = object.GetComponent<Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void AnimationAutoDestroy::Start() {
    GameObject* target = &gameObject();
    // Without a parent the object itself is removed.
    if (destroyParentObject && transform().parent()) target = &transform().parent()->gameObject();
    // The length comes from this object's Animator even when the parent goes: 0.8 seconds plus a
    // delay of 0.5 gives 1.3.
    World::Current()->Destroy(target, CurrentAnimationLength(gameObject()) + delay);
}

} // namespace tf::game
