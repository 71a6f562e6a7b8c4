#pragma once
// ExplosionDamage: the one-shot area damage of an explosion a spell leaves on landing. Once, at the end of
// its first frame, it plays its sound and gives world damage (TakeWorldDamage, credited to the spell) to
// every enemy unit whose colliders overlap its circle, then removes itself (the explosion's look stays).
// Every target in range takes the full damage: there is no falloff with distance. With
// addRandomnessDamage each target adds a random 3 to 18 to the stored damage before it is hit, so later
// targets take the sum of the increments so far.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseSpell;

class ExplosionDamage : public Component {
    TF_COMPONENT(ExplosionDamage, Component)
public:
    AudioClipRef explosionSound; // optional; played at the explosion
    float radius = 0;            // world units
    float damage = 0;
    int enemyLayer = 0;         // unit layer of the targets (8 or 9)
    Ref<BaseSpell> parentSpell; // credited with the kills
    bool addRandomnessDamage = false;
    bool exploded = false; // the blow has been dealt

    void VisitFields(FieldVisitor& v) override;

    // Called by the spell particle that created the explosion, right after creating it.
    void Setup(int targetLayer, float newDamage, BaseSpell* senderSpell);
    // The blow, in the first end-of-frame step the explosion gets.
    void LateUpdate() override;
    void Explode();
    void HitObject(Transform& objectHit);
};

} // namespace tf::game
