/*
 * Fades a sprite's alpha in and out. SetupEffect delays PlayEffect through Invoke, PlayEffect
 * restarts the clock, and Update passes the clock to StepFade and keeps the result as isPlaying.
 * StepFade is static and holds no state, so other effects can run the same fade on their own
 * fields.
 */
#include "game/presentation/scenery/SENightSky.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SENightSky)

void SENightSky::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxOpacity", maxOpacity, ranges::kShare);
    v("lifeTime", lifeTime, ranges::kSeconds);
    v("elapsedTime", elapsedTime);
    v("fadeSpeed", fadeSpeed, ranges::kFactor);
    v("isPlaying", isPlaying);
    v("ourRenderer", ourRenderer);
}

void SENightSky::DeclareOperations(OpTable<SENightSky>& t) {
    // SetupEffect reaches PlayEffect through this name, so the two strings must stay equal.
    t.Add("PlayEffect", &SENightSky::PlayEffect);
    t.Add("SetupEffect", &SENightSky::SetupEffect);
}

void SENightSky::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void SENightSky::PlayEffect() {
    isPlaying = true;
    elapsedTime = 0;
}

void SENightSky::SetupEffect(float delay) {
    Invoke("PlayEffect", delay);
}

bool SENightSky::StepFade(SpriteRenderer& overlay, float elapsed, float lifeTime, float maxOpacity,
                          float fadeSpeed, float dt) {
    if (elapsed <= lifeTime) {
        // Tested before the step: alpha 0.99 with maxOpacity 1, fadeSpeed 1 and dt 0.02 ends at
        // 1.01 and then holds.
        if (overlay.color.a <= maxOpacity) overlay.color.a += fadeSpeed * dt;
        return true;
    }
    overlay.color.a -= fadeSpeed * 0.5f * dt;
    return overlay.color.a > 0;
}

void SENightSky::Update() {
    SpriteRenderer* overlay = ourRenderer.Get();
    if (!isPlaying || !overlay) return;
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    isPlaying = StepFade(*overlay, elapsedTime, lifeTime, maxOpacity, fadeSpeed, dt);
}

} // namespace tf::game
