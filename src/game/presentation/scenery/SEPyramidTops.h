#pragma once
// SEPyramidTops: the glowing pyramid tops of antiquity. Fades its glow in and out like SENightSky and
// charges the pyramid lasers when it starts.
#include "engine/core/Ref.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class PyramidLaserLogic;

class SEPyramidTops : public WorldSpellBackgroundEffect {
    TF_COMPONENT(SEPyramidTops, WorldSpellBackgroundEffect)
public:
    float maxOpacity = 1;
    float lifeTime = 0;              // seconds of fading in and holding
    Ref<SpriteRenderer> ourRenderer; // the glow; this object's own renderer when unset
    bool isPlaying = false;
    float elapsedTime = 0;
    float fadeSpeed = 1; // alpha per second in; half of it out
    Ref<PyramidLaserLogic> laser;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void PlayEffect() override;
};

} // namespace tf::game
