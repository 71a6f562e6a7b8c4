#pragma once
// DeathBeam: a beam that comes down from delayHeight, sweeps the battlefield at ground level (the player's
// from left to right, the AI's from right to left) hurting each enemy unit it touches, and rises again. With
// a delayHeight of 0 or less it starts on the ground already sweeping.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/spells/BaseSpell.h"

namespace tf::game {

class DeathBeam : public BaseSpell {
    TF_COMPONENT(DeathBeam, BaseSpell)
public:
    enum class CurrentAction : int { PoweringUp = 0, Active = 1, PoweringDown = 2 };

    float damage = 0;                 // per unit touched
    bool addRandomnessDamage = false; // adds a random 3..18 per hit
    float speed = 0;                  // sweeping speed, units per second
    float heightDifference = 0;       // ground level is min.y minus this
    float sideDifference = 0;         // the sweep starts and ends this far beyond the span
    float dropSpeed = 5;              // descent and ascent, units per second
    std::string inAirBeam;            // sprite while moving vertically
    std::string onGroundBeam;         // sprite while sweeping
    Ref<SpriteRenderer> ourRenderer;  // the beam's sprite (its own object's when not set)
    AudioClipRef spawnSound, impactSound, despawnSound, hitUnitSound; // optional, at the beam
    float delayHeight = 55; // starting and ending height; 0 or less: starts on the ground
    CurrentAction currentAction = CurrentAction::PoweringUp;
    Ref<GameObject> lastHitRoot; // the unit hit last
    int enemyLayer = 9;          // collision layer of the enemy's units

    void VisitFields(FieldVisitor& v) override;

    void Awake() override;
    // Places the beam at its start (no bonus sound, no lifetime) on the caster's particle layer.
    void Start() override;
    void MovementRight();
    void MovementLeft();
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    virtual void HitObject(GameObject& objectHit);

    float GroundLevel() const { return min.y - heightDifference; }

private:
    void PlayAtBeam(const AudioClipRef& clip);
    void ShowSprite(const std::string& sprite);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::DeathBeam::CurrentAction, {"PoweringUp", 0}, {"Active", 1}, {"PoweringDown", 2})
