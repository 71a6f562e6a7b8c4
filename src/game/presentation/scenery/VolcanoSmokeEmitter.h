#pragma once
// VolcanoSmokeEmitter: a volcano's smoke. Every 3 to 4.5 seconds (with the defaults; the first puff after 3
// to 5) it lets out a pair of puffs, one drifting left from leftSpawn and one right from rightSpawn. With
// `prewarm` the volcano is already smoking when the match starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/scenery/VolcanoSmokeParticle.h"

namespace tf::game {

class VolcanoSmokeEmitter : public Component {
    TF_COMPONENT(VolcanoSmokeEmitter, Component)
public:
    Ref<VolcanoSmokeParticle> smoke; // the puff template
    Ref<GameObject> leftSpawn;       // where left-drifting puffs appear
    Ref<GameObject> rightSpawn;      // where right-drifting puffs appear
    float averageEmissionTime = 4;   // seconds
    float emissionTimeRange = 1;     // seconds
    float emissionTime = 0;          // seconds to the next pair
    float elapsedTime = 0;
    bool prewarm = false;
    int prewarmAmount = 0; // pairs already out at the start

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Emit();
    // A pair of puffs that have already lived `seconds`.
    void PreWarm(float seconds);

private:
    VolcanoSmokeParticle* Puff(const GameObject* at) const;
    float NextEmissionTime() const;
};

} // namespace tf::game
