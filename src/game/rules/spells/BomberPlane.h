#pragma once
// BomberPlane: a spell that flies across the span below the markers, the player's from left to right, the
// AI's from right to left, dropping its particle (a bomb) each time more than spawnTime has passed over the
// span. Past the far end it starts the caster's age-six sky effect and removes itself; two planes that meet
// in the air both crash (the caster's team hears didPlaneCrash) and start nothing.
#include "game/rules/spells/BaseSpell.h"

namespace tf::game {

class BomberPlane : public BaseSpell {
    TF_COMPONENT(BomberPlane, BaseSpell)
public:
    // The plane starts this far before the span and leaves this far past it.
    static constexpr float kStartOutside = 13;
    static constexpr float kEndOutside = 40;

    float speed = 0;                     // units per second
    float spawnTime = 0;                 // seconds between two bombs
    float heightDifference = 0;          // flies this far below min.y
    float bombDropDifference = 0;        // bombs appear this far below the plane
    Ref<GameObject> planeCrashExplosion; // created where the plane crashes
    float dropSideDifference = 5;        // bombs may fall from min.x - this to max.x + this
    float elapsedTime = 0;               // seconds since the last bomb

    void VisitFields(FieldVisitor& v) override;

    // Places the plane at its start (no bonus sound, no lifetime).
    void Start() override;
    void Update() override;
    void MovementRight();
    void MovementLeft();
    void CheckBombs();
    // Another object on the plane's own layer (the other side's plane): a crash.
    void OnTriggerEnter2D(Collider2D& other) override;
    void PlaneCrash();
    virtual void DropBomb();

private:
    void EndOfFlight();
};

} // namespace tf::game
