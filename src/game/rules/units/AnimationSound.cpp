/*
 * Plays the state's clip at the animator's position, as a hook has no transform of its own; an
 * empty clip plays nothing.
 */
#include "game/rules/units/AnimationSound.h"

#include "engine/anim/Animator.h"
#include "game/rules/core/SoundCues.h"

namespace tf::game {

void AnimationSound::VisitFields(FieldVisitor& v) {
    v("clip", clip);
}

void AnimationSound::OnStateEnter(Animator& animator, const StateInfo&) {
    if (!clip) return;
    SoundCues::PlayWorldSound(clip, animator.transform().position());
}

} // namespace tf::game
