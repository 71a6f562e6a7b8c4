/*
 * Draws the player's XP bar and the state of the spell and evolve buttons from the player team's
 * XP and costs. UpdateForChangedExp and UpdateForNewAge record what changed as levels, costs and
 * start times; Update turns these records into fills, colours and scales each frame. The main bar
 * trails behind the leading bar after a gain, while a spend takes over all the bars until its
 * animation ends. Button presses are only handed to the team. Start has to run first, as it sets
 * the opening levels, costs and times.
 */
#include "game/presentation/hud/ExperienceVC.h"

#include "engine/text/StringTable.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/spells/WorldSpellHandler.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ExperienceVC)

namespace {

// num / den clamped to [0, 1]; a phase of no length is over as soon as it begins.
float Frac(float num, float den) {
    // A negative `num` still reads 0 here, so a phase of no length that has not begun yet stays at
    // its start.
    if (den <= 0) return num < 0 ? 0.0f : 1.0f;
    return Clamp01(num / den);
}

Color LerpColor(Color a, Color b, float t) {
    return Color::Lerp(a, b, Clamp01(t));
}

// This and the helpers below accept an unset image, so a template may leave out parts of the bar.
void SetFill(const Ref<Image>& image, float fill) {
    if (Image* i = image.Get()) i->fillAmount = fill;
}

float FillOf(const Ref<Image>& image) {
    Image* i = image.Get();
    return i ? i->fillAmount : 0.0f;
}

void SetColor(const Ref<Image>& image, Color c) {
    if (Image* i = image.Get()) i->SetColor(c);
}

void Hide(const Ref<Image>& image) {
    if (Image* i = image.Get()) i->gameObject().SetActive(false);
}

} // namespace

void ExperienceVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("appearance", appearance);
    v("currentExpCount", currentExpCount);
    v("spellCooldownOverlay", spellCooldownOverlay);
    v("gameManager", gameManager);
    v("evolveReadySound", evolveReadySound);
    v("evolveReadyVolume", evolveReadyVolume, ranges::kShare);
    v("spellCostOld", spellCostOld);
    v("spellCostNew", spellCostNew);
    v("evolveCostOld", evolveCostOld);
    v("evolveCostNew", evolveCostNew);
    v("spellCost", spellCost);
    v("evolveCost", evolveCost);
    v("spellCostLabel", spellCostLabel);
    v("evolveCostLabel", evolveCostLabel);
    v("ageBanner", ageBanner);
    v("ageBannerPrefix", ageBannerPrefix);
    v("ageBannerSeconds", ageBannerSeconds, ranges::kSeconds);
    v("spellButton", spellButton);
    v("evolveButton", evolveButton);
    v("spellIcon", spellIcon);
    v("evolveIcon", evolveIcon);
    v("spellFillFull", spellFillFull, ranges::kShare);
    v("evolveFillStart", evolveFillStart, ranges::kShare);
    v("evolveFillFull", evolveFillFull, ranges::kShare);
    v("evolveOverflowStart", evolveOverflowStart, ranges::kShare);
    v("errorBar", errorBar);
    v("mainBar", mainBar);
    v("consumeBar", consumeBar);
    v("leadingBar", leadingBar);
    v("emptinessBar", emptinessBar);
    v("evolveMarkBody", evolveMarkBody);
    v("evolveMarkBorder", evolveMarkBorder);
    v("spellSpendButtonBorder", spellSpendButtonBorder);
    v("evolveSpendButtonBorder", evolveSpendButtonBorder);
    v("barEffectAnimator", barEffectAnimator);
    // From here on the fields are running state rather than settings: animation start times and
    // the XP levels the bars are drawn from.
    v("lastSpendTime", lastSpendTime);
    v("lastGainTime", lastGainTime);
    v("lastSpellReadyTime", lastSpellReadyTime);
    v("lastEvolveReadyTime", lastEvolveReadyTime);
    v("lastStuckExp", lastStuckExp);
    v("mainExp", mainExp);
    v("lastSpentExpAmount", lastSpentExpAmount);
    v("leadingExp", leadingExp);
}

void ExperienceVC::DeclareOperations(OpTable<ExperienceVC>& t) {
    t.Add("EvolveButtonPressed", &ExperienceVC::EvolveButtonPressed);
    t.Add("SpellButtonPressed", &ExperienceVC::SpellButtonPressed);
}

Team* ExperienceVC::PlayerTeam() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->player.Get() : nullptr;
}

int ExperienceVC::TeamExp() const {
    Team* team = PlayerTeam();
    return team ? team->CurrentXP() : 0;
}

float ExperienceVC::Now() const {
    return static_cast<float>(Time::GameTime());
}

void ExperienceVC::Start() {
    // A delta of 0 takes the spend branch with nothing spent, which sets all levels to the team's
    // XP without a gain animation.
    UpdateForChangedExp(0);
    UpdateForNewAge();
    // Set only after the first UpdateForNewAge, so the opening age shows no banner.
    started_ = true;
    if (Label* banner = ageBanner.Get()) banner->gameObject().SetActive(false);
    // Needs the currentSpell that UpdateForNewAge has just chosen. The spell therefore starts the
    // game on cooldown.
    StartSpellCooldown(currentSpell);
    // Has to follow UpdateForChangedExp, which set lastSpendTime to now; moving both times into
    // the past keeps the opening state from playing as a spend or a gain.
    lastGainTime = lastSpendTime = static_cast<float>(Time::GameTime() - kIdlePast);
    // With all four at 0 every phase counts as over at once, so a spend goes straight to its final
    // look. This overwrites the loaded settings of this instance.
    if (!appearance.showAnimatedSpendExp) {
        AnimatedExpSpendSettings& s = appearance.spendSettings;
        s.climbDuration = s.fadeDuration = s.shrinkDuration = s.shrinkEndOffset = 0;
    }
    if (Label* label = currentExpCount.Get()) label->gameObject().SetActive(appearance.showCurrentExpCount);
}

// Maps XP to a fill in three stretches: up to the spell's cost, from there to the evolution's
// cost, and a logarithmic one beyond. With costs 100 and 400 and an evolve stretch from 0.4 to
// 0.8, 250 XP gives 0.4 + 150/300 * 0.4 = 0.6.
float ExperienceVC::FillForExp(int expAmount) const {
    const float x = static_cast<float>(expAmount);
    const float s = static_cast<float>(spellCost);
    const float e = static_cast<float>(evolveCost);
    if (x < s) return x / s * spellFillFull;
    // Costs of 0 only occur before the bar has taken the age's scale; they read as the end of the stretch.
    if (e <= 0) return evolveOverflowStart;
    // Here s <= x < e, so the divisor e - s is above 0.
    if (x < e) return evolveFillStart + (x - s) / (e - s) * (evolveFillFull - evolveFillStart);
    // At x == e the logarithm is 0 and the fill is exactly evolveOverflowStart; from there it
    // grows ever more slowly. With a start of 0.5, twice the cost gives (0.69 + 1) * 0.5, about
    // 0.85.
    return (std::log(x / e) + 1.0f) * evolveOverflowStart;
}

// Call it after the team's XP has changed: the levels are read from the team, while `delta` only
// selects the branch and adds to the amount spent.
void ExperienceVC::UpdateForChangedExp(int delta) {
    const float now = Now();
    const int teamExp = TeamExp();
    if (delta >= 1) {
        lastGainTime = now;
        // Only the leading bar jumps to the new level; Update lets the main bar follow after the
        // delay.
        leadingExp = teamExp;
        SetFill(leadingBar, FillForExp(leadingExp));
        if (!appearance.showAnimatedExpBarChange) {
            // Without the gain animation the main bar takes the gain at once and keeps it.
            mainExp = lastStuckExp = leadingExp;
            SetFill(mainBar, FillOf(leadingBar));
        }
    } else {
        lastSpendTime = now;
        leadingExp = lastStuckExp = mainExp = teamExp;
        // Adds up until SpendAnimation has finished, so spending 100 and then 50 within one
        // animation shows 150 as consumed.
        lastSpentExpAmount += -delta;
        SetFill(consumeBar, FillForExp(lastSpentExpAmount));
        // The leading bar has not been redrawn yet and still shows the level before the spend, so
        // the main bar starts shrinking from there, with any pending gain included.
        SetFill(mainBar, FillOf(leadingBar));
    }
    if (appearance.showCurrentExpCount)
        if (Label* label = currentExpCount.Get())
            label->SetText(StringTable::Format("hud.xp.count", teamExp));
}

// Reads the spell and evolution of the team's present age and prepares the bar's new scale.
// spellCost and evolveCost themselves stay as they are; SpendAnimation moves them to the new
// values.
void ExperienceVC::UpdateForNewAge() {
    Team* team = PlayerTeam();
    AgeManager* ages = team ? team->ageManager.Get() : nullptr;
    currentSpell = team ? team->CurrentSpell() : nullptr;
    currentEvolution = ages && !ages->evolutions.empty() ? &ages->NextEvolution() : nullptr;
    // Taken from the costs in use, which may be halfway through an earlier change, so the scale
    // moves on from where it stands without a jump.
    spellCostOld = spellCost;
    evolveCostOld = evolveCost;
    spellCostNew = currentSpell ? currentSpell->ExpCost() : 0;
    // A missing or free spell, and likewise a missing or free evolution below, still needs a
    // stretch on the bar, so a cost is substituted for the scale only. The labels keep showing the
    // real price.
    if (spellCostNew == 0) spellCostNew = kDefaultSpellCost;
    evolveCostNew = currentEvolution ? currentEvolution->ExpCost() : 0;
    if (evolveCostNew == 0) evolveCostNew = static_cast<int>(spellCostNew / kFreeEvolutionRatio);
    if (ages && ages->AtMaxAge()) LastAgeShuffle();
    // Marks the evolve button as the one whose border glows during the spend animation. In Start,
    // StartSpellCooldown replaces it with the spell's border.
    SetLastCastButtonSpendBorder(evolveSpendButtonBorder.Get());
    if (Image* icon = evolveIcon.Get(); icon && currentEvolution && !currentEvolution->icon.empty())
        icon->SetSprite(currentEvolution->icon);
    if (Image* icon = spellIcon.Get(); icon && currentSpell && !currentSpell->icon.empty())
        icon->SetSprite(currentSpell->icon);
    ShowCosts();
    if (started_) ShowAgeBanner(ages);
}

void ExperienceVC::ShowCosts() {
    if (Label* label = spellCostLabel.Get()) {
        label->gameObject().SetActive(currentSpell != nullptr);
        if (currentSpell) label->SetText(std::to_string(currentSpell->ExpCost()));
    }
    const AgeManager* ages = PlayerTeam() ? PlayerTeam()->ageManager.Get() : nullptr;
    // At the last age the price is hidden even if currentEvolution is set.
    const bool evolution = currentEvolution && !(ages && ages->AtMaxAge());
    if (Label* label = evolveCostLabel.Get()) {
        label->gameObject().SetActive(evolution);
        if (evolution) label->SetText(std::to_string(currentEvolution->ExpCost()));
    }
}

// Age 1 is named by entry 0 of the evolutions, so ages below 1 or above the list's size have no
// name and show no banner.
void ExperienceVC::ShowAgeBanner(const AgeManager* ages) {
    Label* banner = ageBanner.Get();
    // The entry of the age left behind names the age reached.
    if (!banner || !ages || ages->currentAge < 1 ||
        ages->currentAge > static_cast<int>(ages->evolutions.size()))
        return;
    banner->SetText(StringTable::Resolve(ageBannerPrefix) +
                    StringTable::Resolve(ages->evolutions[static_cast<size_t>(ages->currentAge - 1)].name));
    banner->gameObject().SetActive(true);
    // Update hides the banner at this time; another age reached before then moves the deadline on.
    ageBannerUntil = Now() + ageBannerSeconds;
}

// Turns the bar into one without an evolution goal. The end colour is computed from the gradient's
// present one, so repeated calls would add up.
void ExperienceVC::LastAgeShuffle() {
    Hide(evolveMarkBody);
    Hide(evolveMarkBorder);
    if (Button* b = evolveButton.Get()) b->gameObject().SetActive(false);
    SetFill(emptinessBar, 1.0f);
    // Closes the gap between the evolve stretch and the overflow stretch, so the fill runs on
    // smoothly past evolveCost.
    evolveFillFull = evolveOverflowStart;
    if (Image* bar = mainBar.Get())
        if (auto* gradient = bar->GetComponent<Gradient>())
            gradient->SetEndColor(
                Color::Lerp(gradient->startColor, gradient->endColor, kLastAgeGradientShare));
}

// The previous border is cleared first, or a glow cut short by the next spend would stay lit. Null
// only clears.
void ExperienceVC::SetLastCastButtonSpendBorder(Image* border) {
    if (Image* previous = lastCastButtonSpendBorder_.Get()) previous->SetColor(Color::Clear());
    lastCastButtonSpendBorder_ = border;
}

// The disabled button is itself the mark of a running cooldown: Update drains the overlay only
// while the button is not interactable. A null spell counts as having no cooldown, so the next
// Update enables the button again.
void ExperienceVC::StartSpellCooldown(Spell* spell) {
    SetLastCastButtonSpendBorder(spellSpendButtonBorder.Get());
    cooldownSpell = spell;
    if (Button* b = spellButton.Get()) b->SetInteractable(false);
    SetFill(spellCooldownOverlay, 1.0f);
}

void ExperienceVC::FlashMissingExp(Spell* /*spell*/) {
    // The error bar covers the stretch up to the spell's mark, showing how much XP the cast needs.
    SetFill(errorBar, spellFillFull);
    if (Animator* a = barEffectAnimator.Get()) a->SetTrigger("flashSpellError");
}

void ExperienceVC::FlashMissingExp(const Evolution* /*evolution*/) {
    SetFill(errorBar, evolveFillFull);
    if (Animator* a = barEffectAnimator.Get()) a->SetTrigger("flashEvolveError");
}

void ExperienceVC::EvolveButtonPressed() {
    if (Team* team = PlayerTeam()) team->UpgradeAge();
}

void ExperienceVC::SpellButtonPressed() {
    if (Team* team = PlayerTeam(); team && currentSpell) team->CastSpell(currentSpell);
}

void ExperienceVC::PlayEvolveReadySound() {
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && evolveReadySound)
        sounds->PlayUISound(evolveReadySound, evolveReadyVolume);
}

// Sets one image to its place in the repeating pulse that began at `startTime`; before that time
// it has the start colour and scale.
void ExperienceVC::AnimatedReadyGlow(Image* img, AnimatedAvailableSettings settings, float startTime) const {
    if (!img) return;
    const float now = Now();
    Transform& t = img->transform();
    if (startTime > now) {
        img->SetColor(settings.startColor);
        t.SetLocalScale(settings.startScale);
    }
    const float total = settings.TotalDuration();
    if (total <= 0) return;
    // The time within the current round. With the default durations and a start at 10, time 12.5
    // gives 0.5: the climb of 0.3 is over and the fade stands at 0.2/0.7, about 0.29.
    const float a = std::fmod(now - startTime, total);
    if (a < settings.climbDuration)
        img->SetColor(LerpColor(settings.startColor, settings.glowColor, Frac(a, settings.climbDuration)));
    else
        img->SetColor(LerpColor(settings.glowColor, settings.FadeColor,
                                Frac(a - settings.climbDuration, settings.fadeDuration)));
    if (a < settings.scaleOpen)
        t.SetLocalScale(Vec3::Lerp(settings.startScale, settings.glowScale, Frac(a, settings.scaleOpen)));
    else
        t.SetLocalScale(Vec3::Lerp(settings.glowScale, settings.FadeScale,
                                   Frac(a - settings.scaleOpen, settings.scaleOpen + settings.scaleClose)));
}

// The order matters: the gain step sets the main bar first, and SpendAnimation comes later so that
// its fills win while a spend is running.
void ExperienceVC::Update() {
    const float now = Now();
    const float dt = Time::DeltaTime();
    const int teamExp = TeamExp();

    // 1. Cooldown overlay of the special attack.
    if (Button* b = spellButton.Get(); b && !b->interactable) {
        const float cooldown = cooldownSpell ? cooldownSpell->Cooldown() : 0.0f;
        Image* overlay = spellCooldownOverlay.Get();
        // A spell without cooldown is ready at once (and never divides by zero while paused).
        if (cooldown <= 0 || !overlay) {
            if (overlay) overlay->fillAmount = 0;
            b->SetInteractable(true);
        } else {
            // The overlay's fill is the cooldown timer itself, so writing to it elsewhere would
            // change the waiting time. With a cooldown of 20 seconds, a frame of 0.02 seconds
            // takes off 0.001.
            overlay->fillAmount -= dt / cooldown;
            if (overlay->fillAmount <= 0) b->SetInteractable(true);
        }
    }

    // 2. Gain animation.
    if (appearance.showAnimatedExpBarChange) {
        const AnimatedBarChangeSettings& g = appearance.gainSettings;
        if (now < lastGainTime + g.delay) {
            // While the delay runs, the starting level follows the main bar, so a gain arriving
            // halfway through a catch-up continues from the level then shown.
            lastStuckExp = mainExp;
        } else {
            // With the default delay of 0.3 and duration of 0.5, a gain from 100 to 200 XP stands
            // at about 150 after 0.55 seconds.
            const float u = Frac(now - (lastGainTime + g.delay), g.duration);
            mainExp =
                static_cast<int>(Lerp(static_cast<float>(lastStuckExp), static_cast<float>(leadingExp), u));
            SetFill(mainBar, FillForExp(mainExp));
        }
    }

    // 3-4. Evolution readiness and its pulse.
    if (!currentEvolution || teamExp < currentEvolution->ExpCost()) {
        // kNotReady lies later than the present time, which is how the branch below recognises the
        // first ready frame. Dropping under the cost sets it again, so the sound can play once
        // more.
        lastEvolveReadyTime = kNotReady;
    } else if (lastEvolveReadyTime > now) {
        lastEvolveReadyTime = now;
        PlayEvolveReadySound();
    }
    {
        const AnimatedAvailableSettings& s = appearance.evolveReadySettings;
        const size_t n = s.glowImages.size();
        // Spreads the starts evenly over one round: three images with a 1 second pulse start 0,
        // 0.33 and 0.67 seconds after readiness. An empty list skips the loop and with it the
        // division by n.
        for (size_t i = 0; i < n; ++i)
            AnimatedReadyGlow(s.glowImages[i].Get(), s,
                              lastEvolveReadyTime +
                                  s.TotalDuration() * static_cast<float>(i) / static_cast<float>(n));
    }

    // 5-6. Spell readiness and its pulse.
    if (!currentSpell || teamExp < currentSpell->ExpCost() || currentSpell->IsOnCooldown()) {
        lastSpellReadyTime = kNotReady;
    } else if (lastSpellReadyTime > now) {
        lastSpellReadyTime = now;
    }
    {
        const AnimatedAvailableSettings& s = appearance.spellReadySettings;
        const size_t n = s.glowImages.size();
        for (size_t i = 0; i < n; ++i)
            AnimatedReadyGlow(s.glowImages[i].Get(), s,
                              lastSpellReadyTime +
                                  s.TotalDuration() * static_cast<float>(i) / static_cast<float>(n));
    }

    // 7. Spend animation.
    SpendAnimation(now);

    if (Label* banner = ageBanner.Get(); banner && banner->gameObject().activeSelf() && now >= ageBannerUntil)
        banner->gameObject().SetActive(false);
}

// Plays the latest spend: the consumed part glows and fades while the bars slide to the new level
// and the costs to the new scale. Once that is over, each frame draws the resting state.
void ExperienceVC::SpendAnimation(float now) {
    const AnimatedExpSpendSettings& s = appearance.spendSettings;
    if (now > lastSpendTime + s.TotalDuration()) {
        // Clearing the amount ends the series, so the next spend counts from 0 again.
        lastSpentExpAmount = 0;
        // The resting state also adopts a new age's costs when no spend is running. This has to
        // precede the fills below, because FillForExp reads both costs.
        spellCost = spellCostOld = spellCostNew;
        evolveCost = evolveCostOld = evolveCostNew;
        SetLastCastButtonSpendBorder(nullptr);
        if (Image* consume = consumeBar.Get()) {
            consume->SetColor(s.FadeColor);
            consume->fillAmount = 0;
        }
        SetFill(mainBar, FillForExp(mainExp));
        SetFill(leadingBar, FillForExp(leadingExp));
        return;
    }
    const float age = now - lastSpendTime;
    Image* border = LastCastButtonSpendBorder();
    if (age < s.climbDuration) {
        const float f = Frac(age, s.climbDuration);
        SetColor(consumeBar, LerpColor(s.startColor, s.GlowColor, f));
        if (border) border->SetColor(LerpColor(Color::Clear(), s.GlowColor, f));
    } else {
        const float f = Frac(age - s.climbDuration, s.fadeDuration);
        SetColor(consumeBar, LerpColor(s.GlowColor, s.FadeColor, f));
        if (border) border->SetColor(LerpColor(s.GlowColor, Color::Clear(), f));
    }
    // Stays 0 until the shrink delay is over, so with the default settings the bars stand still
    // for 0.7 seconds and then move for 0.4.
    const float u = Frac(age - s.ShrinkDelay(), s.shrinkDuration);
    // Old and new costs differ only after a change of age; otherwise the scale stays put. The
    // costs are set before the fills, which are measured on them.
    spellCost = static_cast<int>(Lerp(static_cast<float>(spellCostOld), static_cast<float>(spellCostNew), u));
    evolveCost =
        static_cast<int>(Lerp(static_cast<float>(evolveCostOld), static_cast<float>(evolveCostNew), u));
    // lastStuckExp is already the level after the spend, so adding the spent amount gives the
    // starting point: with 200 XP left after spending 100, the bar slides from the fill of 300 to
    // that of 200.
    SetFill(mainBar, Lerp(FillForExp(lastStuckExp + lastSpentExpAmount), FillForExp(lastStuckExp), u));
    SetFill(consumeBar, Lerp(FillForExp(lastSpentExpAmount), 0.0f, u));
    SetFill(leadingBar, Lerp(FillForExp(leadingExp + lastSpentExpAmount), FillForExp(leadingExp), u));
    // Pushes the gain delay ahead of itself, so XP earned during a spend starts to fill the main
    // bar only after the spend animation.
    lastGainTime = now;
}

} // namespace tf::game
