/*
 * Each frame runs down a timer; when it is used up, a kind, a place and a new wait are chosen.
 * Each choice is one Range call on Random::Current(), made in that order, so adding, removing or
 * moving a call shifts the numbers that later choices get from the same stream.
 */
#include "game/rules/units/WorldItemDropper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldItemDropper)

namespace {
// A draw of 39.9 gives XP, a draw of exactly 40 gives gold.
constexpr float kXPChancePercent = 40; // an XP item below this draw of 0 to 100, gold otherwise
} // namespace

void WorldItemDropper::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("leftPoint", leftPoint);
    v("rightPoint", rightPoint);
    v("goldDrop", goldDrop);
    v("xpDrop", xpDrop);
    v("medicDrop", medicDrop);
    v("minTime", minTime, ranges::kInterval);
    v("maxTime", maxTime, ranges::kInterval);
    v("fallSpeed", fallSpeed, ranges::kSpeed);
    v("nextDropTime", nextDropTime);
}

float WorldItemDropper::NextWait() const {
    return Random::Current().Range(minTime, maxTime);
}

void WorldItemDropper::Awake() {
    // Replaces a value set before Awake, so the first item also comes after a full random wait.
    nextDropTime = NextWait();
}

void WorldItemDropper::Update() {
    // Developer keys (developer mode only): drop a pick-up now.
    if (GameSettings::DevKeysLive()) {
        // With both zone points set, a manual drop also takes a place from the random stream,
        // which changes the choices that follow.
        if (Input::GetKeyDown(KeyCode::Alpha1) && xpDrop) DropItem(*xpDrop.Get());
        if (Input::GetKeyDown(KeyCode::Alpha2) && goldDrop) DropItem(*goldDrop.Get());
    }
    nextDropTime -= Time::DeltaTime();
    if (nextDropTime <= 0) Drop();
}

void WorldItemDropper::Drop() {
    const GameObject* item =
        Random::Current().Range(0.0f, 100.0f) < kXPChancePercent ? xpDrop.Get() : goldDrop.Get();
    if (item)
        DropItem(*item);
    else
        Log::Warning("WorldItemDropper: no pick-up template for this drop (set xpDrop and goldDrop)");
    // Set even when the template was missing, so the warning comes once per wait and not every
    // frame. The time by which the timer overshot zero is not carried over.
    nextDropTime = NextWait();
}

GameObject* WorldItemDropper::DropItem(const GameObject& item) {
    const GameObject* left = leftPoint.Get();
    const GameObject* right = rightPoint.Get();
    if (!left || !right) {
        Log::Warning("WorldItemDropper: the drop zone needs leftPoint and rightPoint");
        return nullptr;
    }
    Vec3 l = left->transform().position();
    Vec3 r = right->transform().position();
    // Only x is random; the height is the left point's and the right point's y is ignored. With
    // ends at (-8, 12) and (8, 10), items appear at y 12 with x between -8 and 8.
    Vec3 at{Random::Current().Range(l.x, r.x), l.y, 0};
    GameObject* dropped = world()->Instantiate(item, at, transform().rotation());
    if (Rigidbody2D* body = dropped->GetComponent<Rigidbody2D>()) body->AddImpulse({0, -fallSpeed});
    return dropped;
}

} // namespace tf::game
