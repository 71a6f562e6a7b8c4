/*
 * Drives a single sprite renderer as a repeating flash. Update counts swapTime down and fades the
 * sprite, and when the time is up it changes the picture and facing, draws a new interval and
 * restores full brightness. Without a renderer it does nothing.
 */
#include "game/presentation/scenery/BackLightning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BackLightning)

namespace {
constexpr float kFadePerSecond = 3;
constexpr int kMirrorChanceOutOf = 100, kMirrorFrom = 50; // even chance of a mirrored strike
constexpr float kMirrored = 180;                          // degrees about the vertical axis
} // namespace

void BackLightning::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("lightningStrikes", lightningStrikes);
    v("ourRenderer", ourRenderer);
    v("swapTime", swapTime, ranges::kInterval);
    v("swapTimeMin", swapTimeMin, ranges::kInterval);
    v("swapTimeMax", swapTimeMax, ranges::kInterval);
}

void BackLightning::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
}

void BackLightning::Update() {
    SpriteRenderer* strike = ourRenderer.Get();
    if (!strike) return;
    const float dt = Time::DeltaTime();
    swapTime -= dt;
    // Full alpha takes a third of a second to fade out. After the longest default interval of 0.3
    // s about 0.1 is left, so the next strike replaces a faint one. Longer intervals take alpha
    // below zero until the reset to white.
    strike->color.a -= kFadePerSecond * dt;
    if (swapTime > 0) return;
    Random& random = CosmeticRandom::Current();
    // With no sprites listed, the current picture keeps flashing.
    if (!lightningStrikes.empty()) strike->SetSprite(random.Pick(lightningStrikes));
    const bool mirrored = random.Range(0, kMirrorChanceOutOf) >= kMirrorFrom;
    Vec3 angles = transform().localEulerAngles();
    // The vertical angle is set outright rather than added to, so mirroring does not build up;
    // only the roll is kept.
    transform().SetLocalEulerAngles({0, mirrored ? kMirrored : 0, angles.z});
    swapTime = random.Range(swapTimeMin, swapTimeMax);
    strike->color = Color::White();
}

} // namespace tf::game
