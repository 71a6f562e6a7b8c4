/*
 * Holds the tunable values of the bar with their defaults, and each struct hands its fields to the
 * visitor, the numbers together with an allowed range. The spend and pulse structs also derive
 * their phase times from the single durations. Those times are seconds counted from a start that
 * the playing code keeps, so nothing here changes while an animation runs.
 */
#pragma once
// The XP bar's animation settings (template data): how a gain fills in, how a spend glows, fades and shrinks,
// and how the buttons of affordable actions pulse.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

// A gain made during the delay restarts it, so quick gains are gathered into one movement of the
// main bar.
struct AnimatedBarChangeSettings {
    float duration = 0.5f; // seconds the main bar takes to catch up with a gain
    float delay = 0.3f;    // seconds after the last gain before it starts
    void VisitFields(FieldVisitor& v) {
        v("duration", duration, ranges::kSeconds);
        v("delay", delay, ranges::kSeconds);
    }
};

// The flash climbs from startColor to GlowColor and then fades to FadeColor; the bar shrinks on
// its own clock, which is set relative to the flash's end.
struct AnimatedExpSpendSettings {
    Color startColor = Color::White();
    Color GlowColor = Color::White();
    Color FadeColor = Color::Clear();
    float climbDuration = 0.2f; // seconds
    float fadeDuration = 0.4f;
    float shrinkDuration = 0.4f;
    float shrinkEndOffset = 0.1f;
    void VisitFields(FieldVisitor& v) {
        v("startColor", startColor);
        v("GlowColor", GlowColor);
        v("FadeColor", FadeColor);
        v("climbDuration", climbDuration, ranges::kSeconds);
        v("fadeDuration", fadeDuration, ranges::kSeconds);
        v("shrinkDuration", shrinkDuration, ranges::kSeconds);
        v("shrinkEndOffset", shrinkEndOffset, ranges::kOffset);
    }
    float FlashDuration() const { return climbDuration + fadeDuration; }
    // shrinkEndOffset is the gap between the end of the flash and the start of the shrinking, not
    // its end. With the defaults that start is 0.2 + 0.4 + 0.1 = 0.7 seconds after the spend.
    float ShrinkDelay() const { return climbDuration + fadeDuration + shrinkEndOffset; }
    // The later of the two ends counts, since a negative offset could let the shrinking finish
    // before the flash. With the defaults the flash ends at 0.6 and the shrinking at 1.1, so the
    // answer is 1.1.
    float TotalDuration() const {
        const float flash = FlashDuration();
        const float shrunk = ShrinkDelay() + shrinkDuration;
        return flash > shrunk ? flash : shrunk;
    }
};

// Colour and scale run side by side, each with its own two durations, and the pulse repeats after
// the longer of the two sums. Both sums are 1 second by default.
struct AnimatedAvailableSettings {
    std::vector<Ref<Image>> glowImages; // pulse one after another
    Color startColor = Color::Clear();
    Color glowColor = Color::White();
    Color FadeColor = Color::Clear();
    Vec3 startScale{1, 1, 1};
    Vec3 glowScale{1, 1, 1};
    Vec3 FadeScale{1, 1, 1};
    float climbDuration = 0.3f; // seconds
    float fadeDuration = 0.7f;
    float scaleOpen = 0.3f;
    float scaleClose = 0.7f;
    void VisitFields(FieldVisitor& v) {
        v("glowImages", glowImages);
        v("startColor", startColor);
        v("glowColor", glowColor);
        v("FadeColor", FadeColor);
        v("startScale", startScale, ranges::kScale);
        v("glowScale", glowScale, ranges::kScale);
        v("FadeScale", FadeScale, ranges::kScale);
        v("climbDuration", climbDuration, ranges::kSeconds);
        v("fadeDuration", fadeDuration, ranges::kSeconds);
        v("scaleOpen", scaleOpen, ranges::kSeconds);
        v("scaleClose", scaleClose, ranges::kSeconds);
    }
    float FlashDuration() const { return climbDuration + fadeDuration; }
    float ScaleDuration() const { return scaleOpen + scaleClose; }
    float TotalDuration() const {
        return FlashDuration() > ScaleDuration() ? FlashDuration() : ScaleDuration();
    }
};

// The spell and the evolution each have their own pulse settings of the same type, so their
// buttons can be tuned apart.
struct ExpBarAppearance {
    bool showCurrentExpCount = false;
    bool showAnimatedExpBarChange = true;
    bool showAnimatedSpendExp = true;
    AnimatedBarChangeSettings gainSettings;
    AnimatedExpSpendSettings spendSettings;
    AnimatedAvailableSettings spellReadySettings;
    AnimatedAvailableSettings evolveReadySettings;
    void VisitFields(FieldVisitor& v) {
        v("showCurrentExpCount", showCurrentExpCount);
        v("showAnimatedExpBarChange", showAnimatedExpBarChange);
        v("showAnimatedSpendExp", showAnimatedSpendExp);
        v("gainSettings", gainSettings);
        v("spendSettings", spendSettings);
        v("spellReadySettings", spellReadySettings);
        v("evolveReadySettings", evolveReadySettings);
    }
};

} // namespace tf::game
