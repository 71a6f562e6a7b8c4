/*
 * Keeps the gold counter in step with the team and floats a number for notable changes.
 * didChangeGold rewrites the counter, then puts the amount on a hidden template, copies it and
 * triggers the copy's animation; the template itself is not played. The HUD's gold event and the
 * advert reward both take this path, and player must be set before the counter can show an amount.
 */
#include "game/presentation/hud/GoldDisplayVC.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/publisher/GameEntry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GoldDisplayVC)

void GoldDisplayVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("goldLabel", goldLabel);
    v("creditLabel", creditLabel);
    v("debitLabel", debitLabel);
    v("creditAnimator", creditAnimator);
    v("debitAnimator", debitAnimator);
    v("goldNeededAnimator", goldNeededAnimator);
    v("floatingNumberLifetime", floatingNumberLifetime, ranges::kSeconds);
    v("player", player);
}

void GoldDisplayVC::DeclareOperations(OpTable<GoldDisplayVC>& t) {
    t.Add("AddGold", &GoldDisplayVC::AddGold);
    t.Add("VideoGetGold", &GoldDisplayVC::VideoGetGold);
    t.Add("UpdateGoldDisplay", &GoldDisplayVC::UpdateGoldDisplay);
}

void GoldDisplayVC::Awake() {
    if (Animator* a = creditAnimator.Get()) a->gameObject().SetActive(false);
    if (Animator* a = debitAnimator.Get()) a->gameObject().SetActive(false);
}

void GoldDisplayVC::Start() {
    UpdateGoldDisplay();
    Team* team = player.Get();
    // Tested once, at start-up: the infinity text gets a font 8 larger than the digits.
    if (team && team->CurrentGold() > kInfiniteGold)
        if (Label* label = goldLabel.Get()) label->fontSize += kInfiniteFontGrowth;
}

void GoldDisplayVC::UpdateGoldDisplay() {
    Team* team = player.Get();
    Label* label = goldLabel.Get();
    if (!team || !label) return;
    const int gold = team->CurrentGold();
    label->SetText(gold > kInfiniteGold ? std::string(kInfiniteText) : std::to_string(gold));
}

GameObject* GoldDisplayVC::FloatCopyOf(Animator& numberTemplate) {
    GameObject& original = numberTemplate.gameObject();
    GameObject* copy = world()->Instantiate(original, original.transform().position(), Quat::Identity(),
                                            original.transform().parent());
    // The removal is scheduled here, so callers use the copy at once and need not free it.
    world()->Destroy(copy, floatingNumberLifetime);
    return copy;
}

void GoldDisplayVC::didChangeGold(int deltaGold) {
    UpdateGoldDisplay();
    // Spends arrive negative, so -50 already carries its sign, and a change of 0 reads 0.
    if (deltaGold <= 0) {
        Animator* number = debitAnimator.Get();
        if (!number) return;
        if (Label* label = debitLabel.Get()) label->SetText(std::to_string(deltaGold));
        GameObject* copy = FloatCopyOf(*number);
        copy->SetActive(true);
        if (auto* anim = copy->GetComponent<Animator>()) anim->SetTrigger("go");
        return;
    }
    if (deltaGold < kSmallestFloatingGain) return;
    Animator* number = creditAnimator.Get();
    if (!number) return;
    // The text goes on the template before the copy is made, so that the copy carries it; the plus
    // sign is added by hand.
    if (Label* label = creditLabel.Get()) label->SetText("+" + std::to_string(deltaGold));
    GameObject* copy = FloatCopyOf(*number);
    // Above the surrounding panels: three levels up from the credit label, keeping its place on screen.
    Transform* above = nullptr;
    if (Label* label = creditLabel.Get()) {
        above = label->transform().parent();
        // The label's parent is the first level and the loop climbs two more. If the hierarchy
        // ends sooner, above is null and the copy stays beside its template.
        for (int i = 0; i < 2 && above; ++i)
            above = above->parent();
    }
    // Its rectangle stretches over the credit area: moved as it is, it would stretch over the whole canvas
    // and show at the screen's left edge.
    if (above) {
        if (RectTransform* rect = copy->GetComponent<RectTransform>())
            rect->SetParentKeepingRect(above);
        else
            copy->transform().SetParent(above, true);
    }
    // The template was hidden in Awake, so the copy has to be switched on before its animator is
    // triggered.
    copy->SetActive(true);
    if (auto* anim = copy->GetComponent<Animator>()) anim->SetTrigger("go");
}

void GoldDisplayVC::FlashMissingGold(int /*neededGold*/) {
    if (Animator* a = goldNeededAnimator.Get()) a->SetTrigger("flash");
}

void GoldDisplayVC::AddGold() {
    // The publisher routes the reward of "1001" to VideoGetGold.
    GameEntry::Ad().ShowRewardedVideoAd(kVideoReward);
}

void GoldDisplayVC::VideoGetGold() {
    if (Team* team = player.Get()) team->currentGold += kVideoGold;
    // Called directly so that the counter and a floating +5000 follow the new amount.
    didChangeGold(kVideoGold);
}

} // namespace tf::game
