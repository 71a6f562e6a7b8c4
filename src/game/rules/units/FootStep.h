#pragma once
// FootStep: the four feet of a walking figure, each with an optional footstep sound, optional dust and the
// transform the sound is heard at. The figure's footstep hooks play the matching foot.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace tf {
class GameObject;
class ParticleSystem;
} // namespace tf

namespace tf::game {

struct FootStep {
    struct Foot {
        AudioClipRef footStepSound;    // optional
        Ref<ParticleSystem> particles; // optional
        Ref<GameObject> foot;          // where the step is heard

        void VisitFields(FieldVisitor& v);
        // The dust, if set; the sound, if set, as a world sound at the foot (at the origin without a foot).
        void Play();
    };

    Foot frontRight, frontLeft, backRight, backLeft;

    void VisitFields(FieldVisitor& v);
};

} // namespace tf::game
