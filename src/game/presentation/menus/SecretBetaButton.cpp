/*
 * Counts taps against a running clock and flips between two label graphics when enough arrive in
 * time. Tap only records; Advance, run from Update, closes the window or makes the flip, and
 * SetGhostBeta copies isGhostMode to GlobalVariables and to the graphics.
 */
#include "game/presentation/menus/SecretBetaButton.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SecretBetaButton)

void SecretBetaButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("regularBeta", regularBeta);
    v("ghostBeta", ghostBeta);
    v("elapsedTime", elapsedTime);
    v("maxTime", maxTime, ranges::kSeconds);
    v("taps", taps);
    v("tapsNeeded", tapsNeeded, ranges::kCount);
    v("trackingTime", trackingTime);
    v("isGhostMode", isGhostMode);
}

void SecretBetaButton::DeclareOperations(OpTable<SecretBetaButton>& t) {
    t.Add("Tap", &SecretBetaButton::Tap);
    t.Add("SetGhostBeta", &SecretBetaButton::SetGhostBeta);
}

void SecretBetaButton::Start() {
    // The field must be loaded before the call: SetGhostBeta reads isGhostMode, not its argument,
    // and would otherwise overwrite the global with the old value.
    isGhostMode = GlobalVariables::isGhostMode;
    SetGhostBeta(isGhostMode);
}

void SecretBetaButton::Update() {
    Advance(Time::DeltaTime());
}

void SecretBetaButton::Tap() {
    ++taps;
    trackingTime = true;
}

void SecretBetaButton::Advance(float dt) {
    if (!trackingTime) return;
    elapsedTime += dt;
    // The timeout is tested first, so with the default 1.5 seconds a third tap first seen when
    // elapsedTime reaches 1.5 is dropped with the others.
    if (elapsedTime >= maxTime) {
        trackingTime = false;
        taps = 0;
        elapsedTime = 0;
        return;
    }
    if (taps >= tapsNeeded) {
        isGhostMode = !isGhostMode;
        SetGhostBeta(isGhostMode);
    }
}

void SecretBetaButton::SetGhostBeta(bool) {
    GlobalVariables::isGhostMode = isGhostMode;
    if (Graphic* regular = regularBeta.Get()) regular->SetEnabled(!isGhostMode);
    if (Graphic* ghost = ghostBeta.Get()) ghost->SetEnabled(isGhostMode);
    // Zeroing the count keeps Advance from flipping back on the next frame.
    taps = 0;
}

} // namespace tf::game
