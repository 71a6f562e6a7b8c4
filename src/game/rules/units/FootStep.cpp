/*
 * Plays dust and sound for one foot at a time and exposes the settings of all four feet as nested
 * fields.
 */
#include "game/rules/units/FootStep.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rules/core/SoundCues.h"

namespace tf::game {

void FootStep::Foot::VisitFields(FieldVisitor& v) {
    v("footStepSound", footStepSound);
    v("particles", particles);
    v("foot", foot);
}

void FootStep::Foot::Play() {
    if (ParticleSystem* dust = particles.Get()) dust->Play();
    // Tested after the dust has started, so a foot without a sound still raises dust.
    if (!footStepSound) return;
    const GameObject* at = foot.Get();
    SoundCues::PlayWorldSound(footStepSound, at ? at->transform().position() : Vec3{});
}

void FootStep::VisitFields(FieldVisitor& v) {
    v("frontRight", frontRight);
    v("frontLeft", frontLeft);
    v("backRight", backRight);
    v("backLeft", backLeft);
}

} // namespace tf::game
