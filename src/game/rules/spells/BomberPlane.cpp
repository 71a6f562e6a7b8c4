/*
 * Flies a plane across the span in a direction chosen by the caster's side, and runs a bomb timer
 * while it is above the drop window. Each bomb is set up with the plane as its parent spell. The
 * flight ends in one of two ways, EndOfFlight or PlaneCrash, and both destroy the object. Setup
 * must have stored span and team before Start places the plane.
 */
#include "game/rules/spells/BomberPlane.h"
#include "game/rules/core/DataRanges.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BomberPlane)

void BomberPlane::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("speed", speed, ranges::kSpeed);
    v("spawnTime", spawnTime, ranges::kInterval);
    v("heightDifference", heightDifference, ranges::kOffset);
    v("bombDropDifference", bombDropDifference, ranges::kOffset);
    v("planeCrashExplosion", planeCrashExplosion);
    v("dropSideDifference", dropSideDifference, ranges::kOffset);
    v("elapsedTime", elapsedTime);
}

void BomberPlane::Start() {
    float y = min.y - heightDifference;
    if (CasterIsAI()) {
        transform().SetPosition(Vec3{max.x + kStartOutside, y, 0});
        // Half a turn about y makes the plane face left. Movement writes world positions and is
        // not affected, but DropBomb passes this rotation on to the bombs.
        transform().Rotate(Vec3{0, 180, 0});
    } else {
        transform().SetPosition(Vec3{min.x - kStartOutside, y, 0});
    }
}

void BomberPlane::Update() {
    if (CasterIsAI())
        MovementLeft();
    else
        MovementRight();
}

void BomberPlane::MovementRight() {
    Vec3 p = transform().position();
    p.x += speed * Time::DeltaTime();
    transform().SetPosition(p);
    // With min.x -10, max.x 10 and dropSideDifference 5, bombs fall while x is between -15 and 15;
    // the plane itself flies from -23 to 50.
    if (p.x > min.x - dropSideDifference && p.x < max.x + dropSideDifference) CheckBombs();
    if (p.x >= max.x + kEndOutside) EndOfFlight();
}

void BomberPlane::MovementLeft() {
    Vec3 p = transform().position();
    p.x -= speed * Time::DeltaTime();
    transform().SetPosition(p);
    if (p.x > min.x - dropSideDifference && p.x < max.x + dropSideDifference) CheckBombs();
    if (p.x <= min.x - kEndOutside) EndOfFlight();
}

void BomberPlane::CheckBombs() {
    elapsedTime += Time::DeltaTime();
    // Time counts only inside the drop window, so the first bomb needs a full interval there. The
    // excess is discarded and a frame drops at most one bomb: with spawnTime 0.5 and frames of 0.2
    // s, one falls every 0.6 s.
    if (elapsedTime > spawnTime) {
        DropBomb();
        elapsedTime = 0;
    }
}

void BomberPlane::EndOfFlight() {
    const Team* team = ourTeam.Get();
    if (GameManager* game = team ? team->gameManager.Get() : nullptr)
        game->StartAge6SpellEffect(CasterIsAI());
    world()->Destroy(&gameObject());
}

void BomberPlane::OnTriggerEnter2D(Collider2D& other) {
    // Destroy leaves the object in place for the moment, so a second contact could otherwise
    // report the crash and create the explosion twice. A plane whose flight has just ended is also
    // kept from crashing.
    if (IsDestroyPending()) return; // crashed already this frame
    if (other.gameObject().layer() == gameObject().layer()) PlaneCrash();
}

void BomberPlane::PlaneCrash() {
    if (Team* team = ourTeam.Get()) team->didPlaneCrash();
    if (const GameObject* blast = planeCrashExplosion.Get())
        world()->Instantiate(*blast, transform().position(), transform().rotation());
    world()->Destroy(&gameObject());
}

void BomberPlane::DropBomb() {
    const GameObject* bomb = particle.Get();
    if (!bomb) {
        Log::Error("BomberPlane '" + gameObject().name + "' has no bomb (particle) template");
        return;
    }
    Vec3 p = transform().position();
    GameObject* dropped =
        world()->Instantiate(*bomb, Vec3{p.x, p.y - bombDropDifference, 0}, transform().rotation());
    if (WorldSpellParticle* wp = dropped->GetComponent<WorldSpellParticle>())
        wp->Setup(CasterIsAI(), this);
    else
        Log::Error("BomberPlane: bomb template '" + bomb->name + "' has no WorldSpellParticle");
}

} // namespace tf::game
