#pragma once
// SELighntingSky: the darkening sky of a thunderstorm. While the effect runs all three channels fall at 1 per
// second until blue is down to minColor; after lifeTime they climb back until blue is the sky's own again,
// and the sky takes its own colour (against Hades, the darker sky of that general's world).
#include "engine/core/Ref.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class HadesWorldAdjust;

class SELighntingSky : public WorldSpellBackgroundEffect {
    TF_COMPONENT(SELighntingSky, WorldSpellBackgroundEffect)
public:
    float minColor = 0;              // lowest blue, given 0-255 in the data; 0-1 once created
    float lifeTime = 0;              // seconds the sky keeps darkening
    Ref<SpriteRenderer> ourRenderer; // the sky; this object's own renderer when unset
    bool isPlaying = false;
    float elapsedTime = 0;
    Color defaultColor = Color::White(); // the colour the sky returns to, taken at start
    // Against Hades the sky returns to the sky colour of his world.
    Ref<HadesWorldAdjust> hades;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void PlayEffect() override;
};

} // namespace tf::game
