#pragma once
// WorldSpellParticle: a falling spell particle (arrow, bomb, lightning bolt, rock). Set up for the caster's
// side, it moves by its velocity, which grows by speedIncrease per second, and on its first contact with an
// enemy unit deals world damage credited to its spell, or on the ground just stops. Friendly units and other
// particles are passed through. One particle hurts at most one unit.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseSpell;

class WorldSpellParticle : public Component {
    TF_COMPONENT(WorldSpellParticle, Component)
public:
    // Layers of the player's and the AI's particles.
    static constexpr int kPlayerParticleLayer = 10;
    static constexpr int kAIParticleLayer = 11;
    // How long a stopped particle stays, in seconds.
    static constexpr float kRemoveAfterHit = 1.5f;

    float damage = 0;                      // dealt on a hit (truncated)
    bool addRandomnessDamage = false;      // adds a random 3..18 to damage on a hit
    std::vector<AudioClipRef> spawnSounds; // one is played when the particle appears
    std::vector<AudioClipRef> hitSounds;   // one is played on impact
    float speed = 0;                       // initial speed, units per second
    float speedIncrease = 0;               // growth rate of the velocity, per second
    int groundLayer = 13;                  // collision layer of the ground
    Vec3 velocity{};                       // current velocity, units per second
    bool flying = true;                    // moves while true
    Ref<BaseSpell> parentSpell;            // the spell that dropped it (credited with kills)
    int enemyLayer = 9;                    // collision layer of the enemy's units

    void VisitFields(FieldVisitor& v) override;

    void Start() override {}
    // Takes the spell and the caster's side: the particle's layer and the enemy's unit layer.
    virtual void Setup(bool isAI, BaseSpell* newParentSpell);
    // Movement while flying.
    void Update() override;
    // Enemy unit (by its root's layer) -> HitObject(root); ground -> HitGround(collider's object).
    void OnTriggerEnter2D(Collider2D& other) override;
    virtual void HitGround(GameObject& objectHit);
    virtual void PlayImpactSound();
    virtual void PlayImpactSound(float volume);
    virtual void PlaySpawnSound();
    virtual void PlaySpawnSound(float volume);
    // World damage to the unit, then the particle stops and goes after 1.5 seconds.
    virtual void HitObject(GameObject& objectHit);
    // Becomes a child of the target, drawn one step behind it.
    virtual void StickInObject(GameObject& objectHit);

protected:
    // The damage of one hit: plus a random 3..18 with addRandomnessDamage (the stored value grows).
    void AddRandomness();
    // World damage of the current `damage` (truncated) to the target's BaseUnit, or the log line.
    void DamageTarget(GameObject& target);
    void DisableCollider();
    void RemovePhysicsBody();
    // Velocity from a tilt of `angle` degrees (0 = straight down), and the matching turn about the depth
    // axis.
    void AimDown(float angle);

private:
    const AudioClipRef* PickSound(const std::vector<AudioClipRef>& clips) const;
};

} // namespace tf::game
