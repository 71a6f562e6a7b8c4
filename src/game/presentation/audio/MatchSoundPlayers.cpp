/*
 * Passes the scene's two sound-player templates to the sound effects manager on waking, replacing
 * the pair it held; a template left unset is passed as null.
 */
#include "game/presentation/audio/MatchSoundPlayers.h"

#include "game/presentation/audio/SoundEffectsManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MatchSoundPlayers)

void MatchSoundPlayers::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("worldSoundEffect", worldSoundEffect);
    v("UISoundEffect", UISoundEffect);
}

void MatchSoundPlayers::Awake() {
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance())
        sounds->SetSoundTemplates(worldSoundEffect.Get(), UISoundEffect.Get());
}

} // namespace tf::game
