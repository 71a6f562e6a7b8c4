/*
 * PlayEffect only arms a countdown; Update does the fading frame by frame, and switches the effect
 * off itself once blue is back at 1.
 */
#include "game/presentation/scenery/ChangeSkyColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ChangeSkyColor)

namespace {
constexpr float kColorScale = 255.0f; // the data gives minColor as a byte
}

void ChangeSkyColor::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minColor", minColor, ranges::kColorByte);
    v("lifeTime", lifeTime, ranges::kSeconds);
    v("ourRenderer", ourRenderer);
    v("isPlaying", isPlaying);
    v("elapsedTime", elapsedTime);
}

void ChangeSkyColor::Awake() {
    // Brings the byte onto the 0-1 scale of the colour channels Update compares it with: 51
    // becomes 0.2.
    minColor /= kColorScale;
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void ChangeSkyColor::PlayEffect() {
    isPlaying = true;
    elapsedTime = lifeTime;
}

void ChangeSkyColor::Update() {
    SpriteRenderer* sky = ourRenderer.Get();
    if (!isPlaying || !sky) return;
    const float dt = Time::DeltaTime();
    elapsedTime -= dt;
    if (elapsedTime > 0) {
        // Blue is tested before the step, so it can land up to one frame's dt below minColor;
        // green drops alongside without a test of its own.
        if (sky->color.b > minColor) sky->color = sky->color - Color(0, 1, 1, 0) * dt;
        return;
    }
    // Blue alone decides the end: from 0.2 the climb takes about 0.8 seconds, and setting white
    // then removes any overshoot.
    sky->color = sky->color + Color(1, 1, 1, 0) * dt;
    if (sky->color.b >= 1) {
        sky->color = Color::White();
        isPlaying = false;
    }
}

} // namespace tf::game
