/*
 * Sizes a stuck arrow once at start and sets its removal time; there is no per-frame work. The
 * growth rule is shared with ExplosionAutoDestroy.
 */
#include "game/rules/units/LandedArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/ExplosionAutoDestroy.h"

namespace tf::game {

TF_DEFINE_COMPONENT(LandedArrow)

namespace {
constexpr float kArrowReferenceHeight = 9;
}

void LandedArrow::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("lifetime", lifetime, ranges::kSeconds);
    v("sizeVariation", sizeVariation, ranges::kFactor);
    v("dynamicSize", dynamicSize);
    v("sortingOrderChange", sortingOrderChange);
    v("dynamicDivisor", dynamicDivisor);
}

void LandedArrow::Start() {
    // Corrected before DynamicGrowth receives it as its divisor.
    if (dynamicDivisor <= 0) dynamicDivisor = 1;
    float s = CosmeticRandom::Current().Range(0.0f, sizeVariation); // only its look
    s = ExplosionAutoDestroy::DynamicGrowth(gameObject(), s, dynamicSize, dynamicDivisor, sortingOrderChange,
                                            kArrowReferenceHeight);
    // The growth is added to each axis, not multiplied: with s at 0.25, a scale of 1 becomes 1.25
    // and a scale of 2 becomes 2.25.
    transform().SetLocalScale(transform().localScale() + Vec3{s, s, s});
    World::Current()->Destroy(&gameObject(), lifetime);
}

} // namespace tf::game
