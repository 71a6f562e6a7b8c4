/*
 * Darkens a sky sprite and then restores it. Awake prepares minColor and the renderer, Start
 * stores the colour to return to, PlayEffect restarts the clock, and Update lowers the colour
 * until lifeTime has passed, then raises it until blue reaches the stored value.
 */
#include "game/presentation/scenery/SELighntingSky.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/presentation/scenery/HadesWorldAdjust.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SELighntingSky)

namespace {
constexpr float kLightningSkyColorScale = 255.0f; // the data gives minColor as a byte
}

void SELighntingSky::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("minColor", minColor, ranges::kColorByte);
    v("lifeTime", lifeTime, ranges::kSeconds);
    v("ourRenderer", ourRenderer);
    v("isPlaying", isPlaying);
    v("elapsedTime", elapsedTime);
    v("defaultColor", defaultColor);
    v("hades", hades);
}

void SELighntingSky::Awake() {
    // Converted in place, so 51 in the data becomes 0.2; running this twice would divide it twice.
    minColor /= kLightningSkyColorScale;
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void SELighntingSky::Start() {
    if (GlobalVariables::opponent == GlobalVariables::AIOpponent::Hades && hades)
        defaultColor = hades->skyColor;
    else if (SpriteRenderer* sky = ourRenderer.Get())
        defaultColor = sky->color;
}

void SELighntingSky::PlayEffect() {
    elapsedTime = 0;
    isPlaying = true;
}

void SELighntingSky::Update() {
    SpriteRenderer* sky = ourRenderer.Get();
    if (!isPlaying || !sky) return;
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    if (elapsedTime <= lifeTime) {
        // Only blue is tested, but red and green fall with it; the 0 leaves alpha alone.
        if (sky->color.b > minColor) sky->color = sky->color - Color(1, 1, 1, 0) * dt;
        return;
    }
    sky->color = sky->color + Color(1, 1, 1, 0) * dt;
    if (sky->color.b >= defaultColor.b) {
        // Setting the exact colour removes the overshoot of the last step.
        sky->color = defaultColor;
        isPlaying = false;
    }
}

} // namespace tf::game
