/*
 * Spawns smoke puffs in left and right pairs at random intervals. Awake draws the first interval
 * and, if prewarm is set, also creates pairs that are already aged; Update then counts time and
 * calls Emit when the interval is over. Emit and PreWarm both create their puffs through Puff and
 * differ in the setup call that follows.
 */
#include "game/presentation/scenery/VolcanoSmokeEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(VolcanoSmokeEmitter)

namespace {
constexpr float kFirstPrewarmSeconds = 1;
constexpr float kLaterRangeShare = 0.5f; // later gaps reach only half the range above the average
} // namespace

void VolcanoSmokeEmitter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("smoke", smoke);
    v("leftSpawn", leftSpawn);
    v("rightSpawn", rightSpawn);
    v("averageEmissionTime", averageEmissionTime, ranges::kInterval);
    v("emissionTimeRange", emissionTimeRange, ranges::kSeconds);
    v("emissionTime", emissionTime);
    v("elapsedTime", elapsedTime);
    v("prewarm", prewarm);
    v("prewarmAmount", prewarmAmount, ranges::kCount);
}

float VolcanoSmokeEmitter::NextEmissionTime() const {
    // With an average of 2 and a range of 1, these gaps lie between 1 and 2.5 seconds, while the
    // first one, drawn in Awake, can reach 3.
    return CosmeticRandom::Current().Range(averageEmissionTime - emissionTimeRange,
                                           averageEmissionTime + emissionTimeRange * kLaterRangeShare);
}

void VolcanoSmokeEmitter::Awake() {
    emissionTime = CosmeticRandom::Current().Range(averageEmissionTime - emissionTimeRange,
                                                   averageEmissionTime + emissionTimeRange);
    if (!prewarm) return;
    // The first pair is set up as 1 second old and each further pair adds one random gap, as if
    // the emitter had been running before.
    float seconds = kFirstPrewarmSeconds;
    for (int i = 0; i < prewarmAmount; ++i) {
        PreWarm(seconds);
        seconds += NextEmissionTime();
    }
}

void VolcanoSmokeEmitter::Update() {
    elapsedTime += Time::DeltaTime();
    if (elapsedTime < emissionTime) return;
    Emit();
    // Time beyond the interval is dropped, not carried over to the next one.
    elapsedTime = 0;
    emissionTime = NextEmissionTime();
}

VolcanoSmokeParticle* VolcanoSmokeEmitter::Puff(const GameObject* at) const {
    const VolcanoSmokeParticle* original = smoke.Get();
    // Returns null if either is missing, so callers must test the result before setting up the
    // puff.
    if (!original || !at) {
        Log::Warning("VolcanoSmokeEmitter: no smoke template or spawn point set; no smoke emitted");
        return nullptr;
    }
    // The puff is placed at the spawn point with the emitter's local rotation, under the emitter.
    return world()->Instantiate(*original, at->transform().position(), transform().localRotation(),
                                &transform());
}

void VolcanoSmokeEmitter::Emit() {
    // The sides are independent: a missing left spawn point does not stop the right puff.
    if (VolcanoSmokeParticle* left = Puff(leftSpawn.Get())) left->Setup(VolcanoSmokeParticle::Side::Left);
    if (VolcanoSmokeParticle* right = Puff(rightSpawn.Get())) right->Setup(VolcanoSmokeParticle::Side::Right);
}

void VolcanoSmokeEmitter::PreWarm(float seconds) {
    // The age becomes whole fixed steps, rounded down: 0.05 seconds at a step of 0.02 gives 2.
    const int frames = static_cast<int>(seconds / Time::FixedDeltaTime());
    if (VolcanoSmokeParticle* left = Puff(leftSpawn.Get()))
        left->PreWarmSetup(VolcanoSmokeParticle::Side::Left, frames);
    if (VolcanoSmokeParticle* right = Puff(rightSpawn.Get()))
        right->PreWarmSetup(VolcanoSmokeParticle::Side::Right, frames);
}

} // namespace tf::game
