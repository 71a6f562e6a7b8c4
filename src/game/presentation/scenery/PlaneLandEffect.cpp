/*
 * Delays a single spawn: PlayEffect has Invoke run LaunchPlane by name after the delay, and
 * LaunchPlane copies the template at the spawn point's world position and rotation.
 */
#include "game/presentation/scenery/PlaneLandEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PlaneLandEffect)

void PlaneLandEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("delay", delay, ranges::kSeconds);
    v("plane", plane);
    v("spawnPoint", spawnPoint);
}

void PlaneLandEffect::DeclareOperations(OpTable<PlaneLandEffect>& t) {
    // The string must match the one PlayEffect passes to Invoke.
    t.Add("LaunchPlane", &PlaneLandEffect::LaunchPlane);
}

void PlaneLandEffect::PlayEffect() {
    Invoke("LaunchPlane", delay);
}

void PlaneLandEffect::LaunchPlane() {
    const GameObject* original = plane.Get();
    const GameObject* spawn = spawnPoint.Get();
    const Transform* at = spawn ? &spawn->transform() : nullptr;
    // Both references are needed; if either is missing, the effect ends with a warning and no
    // plane.
    if (!original || !at) {
        Log::Warning("PlaneLandEffect: no plane template or spawn point set; no plane launched");
        return;
    }
    world()->Instantiate(*original, at->position(), at->rotation(), &transform());
}

} // namespace tf::game
