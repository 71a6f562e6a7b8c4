/*
 * Turns a list of weights into an animation index and uses it for the death state. Both drawing
 * functions share one walk over the weights and differ only in the generator they advance.
 */
#include "game/rules/units/UnitSetup.h"
#include "game/rules/core/DataRanges.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "game/rules/core/CosmeticRandom.h"

namespace tf::game {

// With weights {30, 70}, r = 30 gives 0 and r = 31 gives 1. With {30, 30}, r = 80 gives 2, one
// past the last index.
int UnitSetup::WeightedPick(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size());
}

int UnitSetup::WeightedPick(const std::vector<int>& weights) {
    return WeightedPick(weights, Random::Current().Range(0, 100));
}

int UnitSetup::CosmeticPick(const std::vector<int>& weights) {
    return WeightedPick(weights, CosmeticRandom::Current().Range(0, 100));
}

void UnitSetup::VisitFields(FieldVisitor& v) {
    v("deathAnimationsProbability", deathAnimationsProbability, ranges::kPercent);
    v("deathSpeed", deathSpeed);
}

void UnitSetup::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInteger("deathType", CosmeticPick(deathAnimationsProbability));
    // The speed ends up between 0.89 and 1.11; with the flag off the parameter is left alone.
    if (deathSpeed)
        animator.SetFloat("deathSpeed", 1.0f + CosmeticRandom::Current().Range(-11.0f, 11.0f) / 100.0f);
}

} // namespace tf::game
