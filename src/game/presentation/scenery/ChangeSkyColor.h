#pragma once
// ChangeSkyColor: the reddening sky. While the effect runs the sky's green and blue fall at 1 per second
// until blue is down to minColor; when its time is up all three channels climb back at 1 per second and the
// sky ends plain white.
#include "engine/core/Ref.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class ChangeSkyColor : public WorldSpellBackgroundEffect {
    TF_COMPONENT(ChangeSkyColor, WorldSpellBackgroundEffect)
public:
    float minColor = 0;              // lowest blue, given 0-255 in the data; 0-1 once created
    float lifeTime = 0;              // seconds the sky keeps reddening
    Ref<SpriteRenderer> ourRenderer; // the sky; this object's own renderer when unset
    bool isPlaying = false;
    float elapsedTime = 0; // seconds left of the reddening (counts down)

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void PlayEffect() override;
};

} // namespace tf::game
