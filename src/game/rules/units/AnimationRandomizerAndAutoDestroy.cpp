/*
 * Varies an effect's look once at Start and schedules its removal, sharing the length lookup of
 * AnimationAutoDestroy.
 */
#include "game/rules/units/AnimationRandomizerAndAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/AnimationAutoDestroy.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimationRandomizerAndAutoDestroy)

void AnimationRandomizerAndAutoDestroy::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
    v("sizeVariation", sizeVariation, ranges::kFactor);
    v("randomizeRotation", randomizeRotation);
}

void AnimationRandomizerAndAutoDestroy::Start() {
    Random& rng = CosmeticRandom::Current(); // size and turn are only seen
    const float s = rng.Range(0.0f, sizeVariation);
    // The roll is added, not multiplied: scale 1 with a roll of 0.2 becomes 1.2. One roll serves
    // all three axes.
    transform().SetLocalScale(transform().localScale() + Vec3{s, s, s});
    // Replaces the whole rotation, so a turn the object was created with is lost.
    if (randomizeRotation) transform().SetEulerAngles({0, 0, rng.Range(0.0f, 360.0f)});
    World::Current()->Destroy(&gameObject(),
                              AnimationAutoDestroy::CurrentAnimationLength(gameObject()) + delay);
}

} // namespace tf::game
