#pragma once
// MatchSoundPlayers: on the match scene. When created it hands the scene's two sound-player templates (the
// interface one, placed under the main camera, and the battlefield one, placed at the sound) to the
// SoundEffectsManager, so every effect of the match has a player to sound through.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class MatchSoundPlayers : public Component {
    TF_COMPONENT(MatchSoundPlayers, Component)
public:
    Ref<GameObject> worldSoundEffect; // template of the battlefield sound player
    Ref<GameObject> UISoundEffect;    // template of the interface sound player

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

} // namespace tf::game
