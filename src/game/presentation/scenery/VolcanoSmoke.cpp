/*
 * Turns its object by a fixed angle per Update call, without taking the frame time into account.
 */
#include "game/presentation/scenery/VolcanoSmoke.h"

#include "engine/core/Transform.h"

namespace tf::game {

TF_DEFINE_COMPONENT(VolcanoSmoke)

namespace {
constexpr float kDegreesPerFrame = 1;
}

void VolcanoSmoke::Update() {
    transform().RotateAround(Vec3::Zero(), transform().localPosition(), kDegreesPerFrame);
}

} // namespace tf::game
