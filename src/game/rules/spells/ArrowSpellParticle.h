#pragma once
// ArrowSpellParticle: an arrow falling at a random tilt. It sticks in the unit it hits (and goes with it), or
// lies on the ground for a few seconds with its landed sprite.
#include <string>

#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

class ArrowSpellParticle : public WorldSpellParticle {
    TF_COMPONENT(ArrowSpellParticle, WorldSpellParticle)
public:
    float angleVariance = 0;       // degrees; the tilt is drawn from [-angleVariance, angleVariance]
    std::string landedArrowSprite; // sprite shown when lying on the ground
    float ourAngle = 0;            // the drawn tilt, degrees

    void VisitFields(FieldVisitor& v) override;

    void Setup(bool isAI, BaseSpell* newParentSpell) override;
    // Enemy unit: sticks in the touched part, then hits the unit. Ground: lands. Nothing once stopped.
    void OnTriggerEnter2D(Collider2D& other) override;
    void HitObject(GameObject& objectHit) override;
    void HitGround(GameObject& objectHit) override;
};

} // namespace tf::game
