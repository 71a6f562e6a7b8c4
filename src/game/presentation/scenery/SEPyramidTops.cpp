/*
 * Plays a glow fade and starts the pyramid lasers along with it. PlayEffect restarts the clock and
 * calls StartUpLasers once; Update hands the renderer and the clock to SENightSky::StepFade each
 * frame until that returns false.
 */
#include "game/presentation/scenery/SEPyramidTops.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/presentation/scenery/SENightSky.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/PyramidLaserLogic.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SEPyramidTops)

void SEPyramidTops::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("maxOpacity", maxOpacity, ranges::kShare);
    v("lifeTime", lifeTime, ranges::kSeconds);
    v("ourRenderer", ourRenderer);
    v("isPlaying", isPlaying);
    v("elapsedTime", elapsedTime);
    v("fadeSpeed", fadeSpeed, ranges::kFactor);
    v("laser", laser);
}

void SEPyramidTops::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void SEPyramidTops::PlayEffect() {
    Log::Info("Playing Pyramids");
    isPlaying = true;
    elapsedTime = 0;
    // The lasers are optional; without them the glow still plays.
    if (PyramidLaserLogic* beam = laser.Get()) beam->StartUpLasers();
}

void SEPyramidTops::Update() {
    SpriteRenderer* glow = ourRenderer.Get();
    // Without a renderer the clock stands still and isPlaying stays true, though PlayEffect has
    // already started the lasers.
    if (!isPlaying || !glow) return;
    const float dt = Time::DeltaTime();
    elapsedTime += dt;
    isPlaying = SENightSky::StepFade(*glow, elapsedTime, lifeTime, maxOpacity, fadeSpeed, dt);
}

} // namespace tf::game
