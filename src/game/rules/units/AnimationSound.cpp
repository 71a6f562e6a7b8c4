#include "game/rules/units/AnimationSound.h"

#include "engine/anim/Animator.h"
#include "game/presentation/audio/SoundEffectsManager.h"

namespace tf::game {

void AnimationSound::VisitFields(FieldVisitor& v) {
    v("clip", clip);
}

void AnimationSound::OnStateEnter(Animator& animator, const StateInfo&) {
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance())
        sounds->PlayWorldSound(clip, animator.transform().position());
}

} // namespace tf::game
