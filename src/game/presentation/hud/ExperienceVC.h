#pragma once
// ExperienceVC: the XP bar with its two marks (the special attack's cost and the next age's cost) and the
// special-attack and evolve buttons under them. The bar has three stretches with their own scales (up to the
// spell cost, up to the evolution cost, the overflow beyond), so the marks stay put whatever the costs of the
// age. Gains fill in after a delay, spends glow, fade and shrink away, affordable actions pulse, and an
// attempt without enough XP flashes the stretch that was out of reach. Everything runs on the game clock.
#include <cfloat>
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/ExpBarAppearance.h"
#include "game/rules/core/AgeManager.h"

namespace tf {
class Animator;
class Button;
class Image;
class Label;
} // namespace tf

namespace tf::game {

class GameManager;
class Spell;
class Team;

class ExperienceVC : public Component {
    TF_COMPONENT(ExperienceVC, Component)
public:
    using Evolution = AgeManager::Evolution;

    static constexpr int kDefaultSpellCost = 3000;       // scale of a free spell
    static constexpr double kFreeEvolutionRatio = 0.3;   // a free evolution scales as spell cost / 0.3
    static constexpr float kLastAgeGradientShare = 0.6f; // the main bar's second colour at the last age
    static constexpr float kNotReady = FLT_MAX;          // ready time of an action not affordable
    static constexpr double kIdlePast = 1000;            // start-up: no animation running

    ExpBarAppearance appearance;
    Ref<Label> currentExpCount;
    Ref<Image> spellCooldownOverlay; // 1 = just cast
    Ref<GameManager> gameManager;    // set by the HUD
    AudioClipRef evolveReadySound;
    float evolveReadyVolume = 0.5f;
    Spell* cooldownSpell = nullptr; // the spell whose cooldown the overlay shows (in the team's SpellManager)
    Spell* currentSpell = nullptr;  // the current age's spell
    const Evolution* currentEvolution = nullptr;
    int spellCostOld = 0, spellCostNew = 0, evolveCostOld = 0, evolveCostNew = 0;
    int spellCost = 0, evolveCost = 0; // the costs the bar is scaled by now
    Ref<Label> spellCostLabel;         // the spell's XP price, beside its mark on the bar
    Ref<Label> evolveCostLabel; // the next evolution's XP price, beside its mark (hidden in the last age)
    Ref<Label> ageBanner;       // names the age just reached, for ageBannerSeconds after an evolution
    std::string ageBannerPrefix;
    float ageBannerSeconds = 3.0f;
    float ageBannerUntil = 0; // game time
    Ref<Button> spellButton;
    Ref<Button> evolveButton;
    Ref<Image> spellIcon;
    Ref<Image> evolveIcon;
    float spellFillFull = 0.3f;        // fill at the spell mark
    float evolveFillStart = 0.3f;      // fill where the second stretch starts
    float evolveFillFull = 0.85f;      // fill at the evolve mark
    float evolveOverflowStart = 0.85f; // scale of the overflow stretch
    Ref<Image> errorBar;
    Ref<Image> mainBar;
    Ref<Image> consumeBar;
    Ref<Image> leadingBar;
    Ref<Image> emptinessBar;
    Ref<Image> evolveMarkBody;
    Ref<Image> evolveMarkBorder;
    Ref<Image> spellSpendButtonBorder;
    Ref<Image> evolveSpendButtonBorder;
    Ref<Animator> barEffectAnimator;           // triggers "flashSpellError", "flashEvolveError"
    float lastSpendTime = 0, lastGainTime = 0; // game time
    float lastSpellReadyTime = kNotReady, lastEvolveReadyTime = kNotReady;
    int lastStuckExp = 0;
    int mainExp = 0;
    int lastSpentExpAmount = 0;
    int leadingExp = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ExperienceVC>& t);
    void Start() override;
    void Update() override;

    void UpdateForChangedExp(int delta);
    void UpdateForNewAge();
    void StartSpellCooldown(Spell* spell);
    void FlashMissingExp(Spell* spell);
    void FlashMissingExp(const Evolution* evolution);
    // Bound to the buttons.
    void EvolveButtonPressed();
    void SpellButtonPressed();

    float FillForExp(int expAmount) const;
    void AnimatedReadyGlow(Image* img, AnimatedAvailableSettings settings, float startTime) const;
    void LastAgeShuffle();
    void PlayEvolveReadySound();

    Image* LastCastButtonSpendBorder() const { return lastCastButtonSpendBorder_.Get(); }
    void SetLastCastButtonSpendBorder(Image* border);

private:
    Team* PlayerTeam() const;
    void ShowCosts();
    void ShowAgeBanner(const AgeManager* ages);
    bool started_ = false;
    int TeamExp() const;
    float Now() const;
    void SpendAnimation(float now);
    Ref<Image> lastCastButtonSpendBorder_;
};

} // namespace tf::game
