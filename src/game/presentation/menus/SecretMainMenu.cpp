/*
 * Turns a quick run of taps into one firing of the click bindings. Tap only counts and starts the
 * clock; Update feeds frame time to Advance, which resets the run or unlocks.
 */
#include "game/presentation/menus/SecretMainMenu.h"

#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SecretMainMenu)

void SecretMainMenu::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("elapsedTime", elapsedTime);
    v("maxTime", maxTime, ranges::kSeconds);
    v("taps", taps);
    v("tapsNeeded", tapsNeeded, ranges::kCount);
    v("trackingTime", trackingTime);
    v("click", click);
    v("unlocked", unlocked);
}

void SecretMainMenu::DeclareOperations(OpTable<SecretMainMenu>& t) {
    t.Add("Tap", &SecretMainMenu::Tap);
}

void SecretMainMenu::Update() {
    Advance(Time::DeltaTime());
}

void SecretMainMenu::Tap() {
    ++taps;
    trackingTime = true;
}

void SecretMainMenu::Advance(float dt) {
    if (!trackingTime || unlocked) return;
    elapsedTime += dt;
    if (elapsedTime >= maxTime) {
        // The window closed before enough taps: start over.
        trackingTime = false;
        taps = 0;
        elapsedTime = 0;
        return;
    }
    // Reached only while elapsedTime is below maxTime: with the defaults, a fifth tap first seen
    // at 1.9 seconds unlocks, one first seen at 2.0 is lost.
    if (taps >= tapsNeeded) {
        // Set before the bindings run, so an Advance call made from one of them returns at once.
        unlocked = true;
        UiBinding::InvokeAll(click);
    }
}

} // namespace tf::game
