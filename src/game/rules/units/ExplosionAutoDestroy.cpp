/*
 * Sets an explosion's size, drawing order and facing once at start, then schedules its removal.
 * Start draws a random growth, lets DynamicGrowth add the part that depends on height, and applies
 * the sum to the scale.
 */
#include "game/rules/units/ExplosionAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene2d/Renderer.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/AnimationAutoDestroy.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ExplosionAutoDestroy)

namespace {
constexpr float kExplosionReferenceHeight = 10;
}

void ExplosionAutoDestroy::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
    v("sizeVariation", sizeVariation, ranges::kFactor);
    v("dynamicSize", dynamicSize);
    v("dynamicDivisor", dynamicDivisor);
    v("sortingOrderChange", sortingOrderChange);
    v("flippable", flippable);
}

float ExplosionAutoDestroy::DynamicGrowth(GameObject& object, float s, bool dynamicSize, float dynamicDivisor,
                                          float sortingOrderChange, float groundHeight) {
    if (!dynamicSize) return s;
    const float y = object.transform().position().y;
    // With ground height 10, y 4 and divisor 3 the growth gains 2; above the ground height the
    // term turns negative and shrinks the burst. The divisor must not be zero here, which Start
    // ensures for its own call.
    s += (groundHeight - y) / dynamicDivisor;
    if (y >= sortingOrderChange)
        if (Renderer* r = object.GetComponent<Renderer>()) r->sortingOrder = kHighSortingOrder;
    return s;
}

void ExplosionAutoDestroy::Start() {
    if (dynamicDivisor <= 0) dynamicDivisor = 1;
    Random& rng = CosmeticRandom::Current(); // size and flip are only seen
    float s = rng.Range(0.0f, sizeVariation);
    s = DynamicGrowth(gameObject(), s, dynamicSize, dynamicDivisor, sortingOrderChange,
                      kExplosionReferenceHeight);
    // The growth is added to each axis, not multiplied: with s 0.5, a scale of 1 becomes 1.5 and a
    // scale of 2 becomes 2.5.
    transform().SetLocalScale(transform().localScale() + Vec3{s, s, s});
    if (flippable) {
        Vec3 e = transform().localEulerAngles();
        e.y = rng.Range(0, 100) <= 50 ? 180.0f : 0.0f;
        transform().SetLocalEulerAngles(e);
    }
    World::Current()->Destroy(&gameObject(),
                              AnimationAutoDestroy::CurrentAnimationLength(gameObject()) + delay);
}

} // namespace tf::game
