#pragma once
// SENightSky: an overlay (a night sky, a beam of light) that fades in while the effect runs and out at half
// the speed afterwards. SetupEffect plays it after a delay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class SENightSky : public Component {
    TF_COMPONENT(SENightSky, Component)
public:
    float maxOpacity = 1; // the fade-in stops once alpha is above this
    float lifeTime = 0;   // seconds of fading in and holding
    float elapsedTime = 0;
    float fadeSpeed = 1; // alpha per second in; half of it out
    bool isPlaying = false;
    Ref<SpriteRenderer> ourRenderer; // this object's own renderer when unset

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SENightSky>& t);
    void Awake() override;
    void Update() override;

    void PlayEffect();
    // PlayEffect after `delay` seconds of game time.
    void SetupEffect(float delay);

    // One frame of the fade shared by the overlay effects: alpha rises while elapsed <= lifeTime (up to just
    // past maxOpacity), then falls at half the speed; returns false once it is gone (the effect stops).
    static bool StepFade(SpriteRenderer& overlay, float elapsed, float lifeTime, float maxOpacity,
                         float fadeSpeed, float dt);
};

} // namespace tf::game
