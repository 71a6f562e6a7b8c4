/*
 * Picks a random z angle once, in Start, and leaves the x and y angles as they were.
 */
#include "game/rules/units/RandomStartRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/rules/core/CosmeticRandom.h"

namespace tf::game {

TF_DEFINE_COMPONENT(RandomStartRotation)

void RandomStartRotation::Start() {
    Vec3 e = transform().eulerAngles();
    e.z = static_cast<float>(CosmeticRandom::Current().Range(0, 360)); // only seen
    transform().SetEulerAngles(e);
}

} // namespace tf::game
