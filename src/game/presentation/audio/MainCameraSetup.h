#pragma once
// MainCameraSetup: on the match camera. Keeps the screen awake, sets the master volume for music, and in a
// generals match swaps the scene's music for the generals' theme.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class AudioSource;
}

namespace tf::game {

class MainCameraSetup : public Component {
    TF_COMPONENT(MainCameraSetup, Component)
public:
    Ref<AudioSource> backgroundMusic; // the match's music player
    AudioClipRef glorious3;           // music of generals matches
    AudioClipRef hadesMusic;          // not used

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
};

} // namespace tf::game
