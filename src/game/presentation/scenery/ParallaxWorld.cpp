/*
 * Passes one camera movement on to the ParallaxAge of each age. Awake fills worldLayers from the
 * age objects of the AgeBackgroundManager on the same object, and AdjustLayers walks that list and
 * skips empty entries.
 */
#include "game/presentation/scenery/ParallaxWorld.h"

#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/ParallaxAge.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ParallaxWorld)

void ParallaxWorld::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ageBackgroundManager", ageBackgroundManager);
    v("worldLayers", worldLayers);
    v("movementReduction", movementReduction);
}

void ParallaxWorld::Awake() {
    ageBackgroundManager = GetComponent<AgeBackgroundManager>();
    const AgeBackgroundManager* ages = ageBackgroundManager.Get();
    if (!ages) return;
    const Ref<GameObject>* sceneries[] = {&ages->Age1, &ages->Age2, &ages->Age3, &ages->Age4,
                                          &ages->Age5, &ages->Age6, &ages->Age7};
    // Starts from seven empty entries, so an age without a scenery object still keeps its slot and
    // index 2 means Age3 whatever the others hold.
    worldLayers.assign(kAgeCount, nullptr);
    for (int a = 0; a < kAgeCount; ++a)
        if (const GameObject* scenery = sceneries[a]->Get())
            worldLayers[static_cast<size_t>(a)] = scenery->GetComponent<ParallaxAge>();
}

void ParallaxWorld::AdjustLayers(float amount) {
    for (const Ref<ParallaxAge>& age : worldLayers)
        if (ParallaxAge* layers = age.Get()) layers->MoveLayers(amount);
}

} // namespace tf::game
