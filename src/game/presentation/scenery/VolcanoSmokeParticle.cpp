/*
 * Moves and ages a puff through one routine, Change, which Update calls with one frame and
 * PreWarmSetup with many. Setup has to come first, because it gives the speeds their direction and
 * scale and picks the sprite. Setup draws through ourRenderer, so when that field is unset Awake
 * must already have filled it. Start schedules the removal and works out when fading begins.
 */
#include "game/presentation/scenery/VolcanoSmokeParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(VolcanoSmokeParticle)

namespace {
constexpr float kFrameColorRange = 0.003f; // per-puff colour drift
constexpr float kJitterRange = 0.005f;
constexpr float kFadeStartShare = 0.8f;      // of the lifetime
constexpr float kSmokeFadePerSecond = 0.06f; // alpha
} // namespace

void VolcanoSmokeParticle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourRenderer", ourRenderer);
    v("leftSmoke", leftSmoke);
    v("rightSmoke", rightSmoke);
    v("side", side);
    v("sideSpeed", sideSpeed, ranges::kMotion);
    v("upSpeed", upSpeed, ranges::kMotion);
    v("scaleSpeed", scaleSpeed, ranges::kMotion);
    v("colorSpeedChange", colorSpeedChange, ranges::kFactor);
    v("lifetime", lifetime, ranges::kSeconds);
    v("fadeStart", fadeStart);
    v("elapsedTime", elapsedTime);
    v("sortingLayerChangeTime", sortingLayerChangeTime, ranges::kSeconds);
    v("elapsedSortingLayerChangeTime", elapsedSortingLayerChangeTime);
    v("frameColorChange", frameColorChange);
}

void VolcanoSmokeParticle::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void VolcanoSmokeParticle::Start() {
    // The removal is queued here with the full lifetime, so it counts from Start and not from
    // elapsedTime. With a lifetime of 11 the fade begins at 0.8 x 11 = 8.8 seconds.
    world()->Destroy(&gameObject(), lifetime);
    fadeStart = kFadeStartShare * lifetime;
}

// Changes sideSpeed and upSpeed in place, so it must run once per puff: a second call would scale
// them again and could flip the direction. Without a main camera the speeds stay unscaled, and an
// empty sprite list leaves the current sprite.
void VolcanoSmokeParticle::Setup(Side newSide) {
    side = newSide;
    Random& random = CosmeticRandom::Current();
    const std::vector<std::string>& sprites = side == Side::Left ? leftSmoke : rightSmoke;
    if (side == Side::Left) sideSpeed = -sideSpeed;
    if (SpriteRenderer* puff = ourRenderer.Get(); puff && !sprites.empty())
        puff->SetSprite(random.Pick(sprites));
    if (const Camera* camera = Camera::Main()) {
        sideSpeed *= camera->OrthographicSize();
        upSpeed *= camera->OrthographicSize();
    }
    frameColorChange = random.Range(-kFrameColorRange, kFrameColorRange);
}

void VolcanoSmokeParticle::PreWarmSetup(Side newSide, int framesAhead) {
    Setup(newSide);
    const float frame = Time::FixedDeltaTime();
    elapsedSortingLayerChangeTime += frame * static_cast<float>(framesAhead);
    // The check above zero keeps the division defined. The quotient is cut to whole steps: 10
    // seconds at 4 seconds a step gives 2.
    if (elapsedSortingLayerChangeTime >= sortingLayerChangeTime && sortingLayerChangeTime > 0)
        if (SpriteRenderer* puff = ourRenderer.Get())
            puff->sortingOrder -= static_cast<int>(elapsedSortingLayerChangeTime / sortingLayerChangeTime);
    Change(frame, framesAhead);
}

void VolcanoSmokeParticle::Update() {
    Change(Time::DeltaTime(), 1);
}

void VolcanoSmokeParticle::Change(float frameTime, int frames) {
    const int n = std::max(frames, 1);
    const float t = static_cast<float>(n) * frameTime;
    elapsedTime += t;
    elapsedSortingLayerChangeTime += t;
    const float jitter = frameColorChange + static_cast<float>(n) == 1.0f
                             ? CosmeticRandom::Current().Range(-kJitterRange, kJitterRange)
                             : 0;
    Transform& tr = transform();
    // Growth and drift are linear in t, so one call for many frames moves the puff as far as that
    // many single calls.
    tr.SetLocalScale(tr.localScale() + Vec3(scaleSpeed, scaleSpeed, scaleSpeed) * t);
    tr.SetLocalPosition(tr.localPosition() + Vec3(sideSpeed, upSpeed, 0) * t);
    SpriteRenderer* puff = ourRenderer.Get();
    if (!puff) return;
    const float c = colorSpeedChange + jitter;
    // The alpha part is 0, so only brightness changes here; a negative c brightens the puff.
    puff->color = puff->color - Color(c, c, c, 0) * t;
    if (elapsedSortingLayerChangeTime >= sortingLayerChangeTime) {
        puff->sortingOrder -= 1;
        elapsedSortingLayerChangeTime = 0;
    }
    if (elapsedTime >= fadeStart) puff->color.a -= kSmokeFadePerSecond * Time::DeltaTime();
}

} // namespace tf::game
