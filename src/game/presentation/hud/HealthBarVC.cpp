/*
 * Draws a base's health as two fills: the current one jumps to the new ratio, while the lagged one
 * waits and then slides after it, so the health just lost stays visible for a while. Changes come
 * in through UpdateForNewMaxHealth and UpdateForDoorTookDamage; with animation on they stamp
 * lastBarChangeTime, and Update derives the lagged fill from that stamp. The damage number fades
 * separately, on its own stamp and clock. The team must be set before Start, which reads the
 * base's health through it.
 */
#include "game/presentation/hud/HealthBarVC.h"

#include <algorithm>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/NotchedHealthBarVC.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HealthBarVC)

void HealthBarVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("appearance", appearance);
    v("currentHealthBar", currentHealthBar);
    v("laggedHealthBar", laggedHealthBar);
    v("backingForCurrent", backingForCurrent);
    v("backingForLagged", backingForLagged);
    v("maxHeathCount", maxHeathCount);
    v("currentHealthCount", currentHealthCount);
    v("damageTakenText", damageTakenText);
    v("notchedHealthBar", notchedHealthBar);
    v("lastDamageTime", lastDamageTime);
    v("lastStuckRatio", lastStuckRatio);
    v("lastBarChangeTime", lastBarChangeTime);
    v("team", team);
    v("rectTransform", rectTransform);
}

void HealthBarVC::Validate(const std::string& file, const std::string& path) const {
    if (!currentHealthBar) throw DataError(file, path + "/currentHealthBar", "a fill image", "none");
    if (!laggedHealthBar) throw DataError(file, path + "/laggedHealthBar", "a fill image", "none");
    const std::string at = path + "/appearance";
    // Update divides by this duration, and by FadeDuration below, so zero is refused while the
    // matching option is on.
    if (appearance.showAnimatedHealthBarChange && !(appearance.animatedBarChangeSettings.duration > 0))
        throw DataError(file, at + "/animatedBarChangeSettings/duration", "seconds above 0",
                        std::to_string(appearance.animatedBarChangeSettings.duration));
    if (appearance.showDamageTakenCount) {
        if (!damageTakenText) throw DataError(file, path + "/damageTakenText", "a text label", "none");
        if (!(appearance.damageTakenSettings.FadeDuration > 0))
            throw DataError(file, at + "/damageTakenSettings/FadeDuration", "seconds above 0",
                            std::to_string(appearance.damageTakenSettings.FadeDuration));
    }
    if (appearance.showMaxHealth && !maxHeathCount)
        throw DataError(file, path + "/maxHeathCount", "a text label", "none");
    if (appearance.showCurrentHealthCount && !currentHealthCount)
        throw DataError(file, path + "/currentHealthCount", "a text label", "none");
}

// Clock of the lagged fill. Compare lastBarChangeTime only with this one, and lastDamageTime only
// with RealNow.
float HealthBarVC::Now() {
    return static_cast<float>(Time::GameTime());
}

float HealthBarVC::RealNow() {
    return static_cast<float>(Time::UnscaledTime());
}

// The door stores lost health, not remaining health: a maximum of 200 with a deficit of 50 gives
// 150 / 200 = 0.75. A maximum of 0 gives 0 instead of dividing by zero.
float HealthBarVC::RatioOf(const DoorUnit& door) {
    const int max = door.MaxHealth();
    return max > 0 ? static_cast<float>(max - door.currentHealthDeficit) / static_cast<float>(max) : 0.0f;
}

void HealthBarVC::Awake() {
    rectTransform = GetComponent<RectTransform>();
}

void HealthBarVC::Start() {
    if (Label* l = currentHealthCount.Get()) l->gameObject().SetActive(appearance.showCurrentHealthCount);
    if (Label* l = maxHeathCount.Get()) l->gameObject().SetActive(appearance.showMaxHealth);
    if (Label* l = damageTakenText.Get()) {
        l->gameObject().SetActive(appearance.showDamageTakenCount);
        l->SetAlpha(0);
    }
    const float startedAt = Now();
    // No hit yet: the number starts out faded.
    lastDamageTime =
        RealNow() - appearance.damageTakenSettings.FadeDelay - appearance.damageTakenSettings.FadeDuration;
    if (Image* lagged = laggedHealthBar.Get()) lagged->SetFillAmount(0);
    if (Image* back = backingForLagged.Get()) back->SetFillAmount(0);
    lastStuckRatio = 0;
    Team* side = team.Get();
    // With animation on, this call stamps lastBarChangeTime with the current time, so the start-up
    // delay has to be written after it.
    if (DoorUnit* base = side ? side->spawnBase.Get() : nullptr) UpdateForNewMaxHealth(base);
    // The lagged fill grows from empty to the base's health, 0.8 s plus `delay` after start-up.
    if (appearance.showAnimatedHealthBarChange) lastBarChangeTime = startedAt + kStartUpDelay;
}

void HealthBarVC::RefreshCurrentCount(const DoorUnit& door) {
    if (!appearance.showCurrentHealthCount) return;
    if (Label* l = currentHealthCount.Get())
        l->SetText(std::to_string(door.MaxHealth() - door.currentHealthDeficit));
}

void HealthBarVC::UpdateForNewMaxHealth(DoorUnit* door) {
    if (!door) return;
    UpdateHealthRatio(RatioOf(*door));
    if (NotchedHealthBarVC* notches = notchedHealthBar.Get())
        notches->UpdateForNewMaxHealth(door->MaxHealth());
    if (appearance.showMaxHealth)
        if (Label* l = maxHeathCount.Get()) l->SetText(std::to_string(door->MaxHealth()));
    RefreshCurrentCount(*door);
}

// The ratio comes from the door's deficit, so the hit must already be counted there; `damage` is
// only the number to print. UpdateDamageTaken runs last because it places its label by the fill
// set here.
void HealthBarVC::UpdateForDoorTookDamage(DoorUnit* door, int damage) {
    if (!door) return;
    UpdateHealthRatio(RatioOf(*door));
    RefreshCurrentCount(*door);
    if (appearance.showDamageTakenCount) UpdateDamageTaken(damage);
}

void HealthBarVC::UpdateHealthRatio(float ratio) {
    if (Image* fill = currentHealthBar.Get()) fill->SetFillAmount(ratio);
    if (Image* back = backingForCurrent.Get()) back->SetFillAmount(ratio);
    if (appearance.showAnimatedHealthBarChange) {
        lastBarChangeTime = Now();
    } else {
        // Without animation Update leaves the lagged fill alone, so it has to follow here.
        if (Image* lagged = laggedHealthBar.Get()) lagged->SetFillAmount(ratio);
        if (Image* back = backingForLagged.Get()) back->SetFillAmount(ratio);
    }
}

void HealthBarVC::Update() {
    const float now = Now();
    if (appearance.showDamageTakenCount)
        if (Label* l = damageTakenText.Get()) {
            const DamageTakenSettings& s = appearance.damageTakenSettings;
            // Stays 0 through FadeDelay, then climbs to 1 over FadeDuration: with 1 s and 2 s, a
            // number 2 s old is halfway between the two colours.
            const float t = Clamp01((RealNow() - lastDamageTime - s.FadeDelay) / s.FadeDuration);
            l->SetColor(Color::Lerp(s.FreshColor, s.FadeColor, t));
        }
    if (!appearance.showAnimatedHealthBarChange) return;
    Image* lagged = laggedHealthBar.Get();
    if (!lagged) return;
    const AnimatedBarChangeSettings& a = appearance.animatedBarChangeSettings;
    if (now < lastBarChangeTime + a.delay) {
        // Records where the next slide starts. If a hit lands when the lagged fill has slid from 1
        // to 0.8, it holds there for `delay` seconds, then goes on from 0.8 to the new current
        // fill.
        lastStuckRatio = lagged->fillAmount; // waiting
        return;
    }
    const float current = currentHealthBar ? currentHealthBar->fillAmount : 0.0f;
    const float t = Clamp01((now - (lastBarChangeTime + a.delay)) / a.duration);
    lagged->SetFillAmount(Lerp(lastStuckRatio, current, t));
    if (Image* back = backingForLagged.Get()) back->SetFillAmount(lagged->fillAmount);
}

void HealthBarVC::UpdateDamageTaken(int damage) {
    Label* label = damageTakenText.Get();
    if (!label) return;
    const DamageTakenSettings& s = appearance.damageTakenSettings;
    label->SetText(std::to_string(-damage));
    label->SetColor(s.FreshColor);
    lastDamageTime = RealNow();

    const float current = currentHealthBar ? currentHealthBar->fillAmount : 0.0f;
    const float laggedFill = laggedHealthBar ? laggedHealthBar->fillAmount : 0.0f;
    const float low = std::min(current, laggedFill);
    const float high = std::max(current, laggedFill);
    const RectTransform* bar = rectTransform.Get();
    const float w = bar ? bar->size().x : 0.0f;
    float inset = 0;
    if (high > 0.5f) {
        // Over half full, the number goes inside the part both fills cover. For the player's bar
        // with w = 200 and fills of 0.6 and 0.8, the inset is 80 from the right, so the text ends
        // at 120, where the shorter fill ends. The inset is never less than the width of the
        // maximum's label.
        inset = (1 - low) * w;
        if (appearance.showMaxHealth)
            if (Label* max = maxHeathCount.Get())
                if (RectTransform* r = max->rectTransform()) inset = std::max(inset, r->size().x);
    } else {
        // At half or below, the number goes into the empty part instead: with fills of 0.3 and 0.4
        // and w = 200 it starts 80 from the left, just past the longer fill.
        inset = high * w;
        if (appearance.showCurrentHealthCount)
            if (Label* count = currentHealthCount.Get())
                if (RectTransform* r = count->rectTransform()) inset = std::max(inset, r->size().x);
    }
    // The player's bar empties towards the left, the AI's towards the right.
    const Team* side = team.Get();
    const bool isAI = side && side->isAI;
    // The two sides mirror each other: above half the player's number is measured from the right
    // edge and the AI's from the left, and at half or below they swap. Without a team the player's
    // layout applies.
    const bool rightEdge = (high > 0.5f) != isAI;
    if (RectTransform* r = label->rectTransform())
        r->SetInsetAndSizeFromParentEdge(rightEdge ? RectEdge::Right : RectEdge::Left, inset,
                                         kDamageTextWidth);
    label->alignment = rightEdge ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
}

} // namespace tf::game
