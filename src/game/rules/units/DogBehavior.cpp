/*
 * Makes two independent draws at each entry into the state, one for the action and one for the
 * speed, and hands both to the animator as parameters.
 */
#include "game/rules/units/DogBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace tf::game {

// Compares r with running totals, 40, 70, 80 and 90 by default. A draw equal to a total belongs to
// the lower action: 40 gives 0, 41 gives 1 and 91 gives 4.
int DogBehavior::ActionFor(int r) const {
    int limit = SitChance;
    if (r <= limit) return 0;
    limit += ScratchChance;
    if (r <= limit) return 1;
    limit += LayDownChance;
    if (r <= limit) return 2;
    limit += StretchChance;
    if (r <= limit) return 3;
    return 4;
}

void DogBehavior::VisitFields(FieldVisitor& v) {
    v("typeName", typeName);
    v("SitChance", SitChance);
    v("ScratchChance", ScratchChance);
    v("LayDownChance", LayDownChance);
    v("StretchChance", StretchChance);
    v("BegChance", BegChance);
    v("minSpeed", minSpeed);
    v("maxSpeed", maxSpeed);
}

void DogBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
    Random& rng = Random::Current();
    animator.SetInteger(typeName, ActionFor(rng.Range(0, 100)));
    animator.SetFloat("AnimationSpeed", rng.Range(minSpeed, maxSpeed));
}

} // namespace tf::game
