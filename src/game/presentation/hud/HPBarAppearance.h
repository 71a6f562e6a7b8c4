#pragma once
// How a base health bar looks and moves (template data): which numbers it shows, how the last hit's number
// fades, and how the lagged fill trails the current one.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "game/presentation/hud/ExpBarAppearance.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

// The last hit's number: FreshColor when it appears, fading to FadeColor over FadeDuration after FadeDelay.
struct DamageTakenSettings {
    Color FreshColor = Color::White();
    Color FadeColor = Color::Clear();
    float FadeDuration = 1.0f; // seconds
    float FadeDelay = 0.5f;    // seconds
    void VisitFields(FieldVisitor& v) {
        v("FreshColor", FreshColor);
        v("FadeColor", FadeColor);
        v("FadeDuration", FadeDuration, ranges::kSeconds);
        v("FadeDelay", FadeDelay, ranges::kSeconds);
    }
};

struct HPBarAppearance {
    bool showMaxHealth = false;
    bool showCurrentHealthCount = false;
    bool showDamageTakenCount = false;
    bool showAnimatedHealthBarChange = true;
    DamageTakenSettings damageTakenSettings;
    // The lagged fill waits `delay` seconds after the last change, then catches up over `duration`.
    AnimatedBarChangeSettings animatedBarChangeSettings;
    void VisitFields(FieldVisitor& v) {
        v("showMaxHealth", showMaxHealth);
        v("showCurrentHealthCount", showCurrentHealthCount);
        v("showDamageTakenCount", showDamageTakenCount);
        v("showAnimatedHealthBarChange", showAnimatedHealthBarChange);
        v("damageTakenSettings", damageTakenSettings);
        v("animatedBarChangeSettings", animatedBarChangeSettings);
    }
};

} // namespace tf::game
