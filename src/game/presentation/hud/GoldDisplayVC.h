#pragma once
// GoldDisplayVC: the player's gold counter. Every change refreshes it; a spend (or a change of 0) floats the
// debit up from the counter, a gain of 11 or more floats "+gain" above the surrounding panels, small gains
// (1-10, the passive trickle) float nothing. Gold beyond a tenth of the largest 32-bit integer reads "∞".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
class Label;
} // namespace tf

namespace tf::game {

class Team;

class GoldDisplayVC : public Component {
    TF_COMPONENT(GoldDisplayVC, Component)
public:
    static constexpr int kInfiniteGold = 214748364; // above this the counter reads "  ∞ "
    static constexpr const char* kInfiniteText = "  \u221e ";
    static constexpr int kInfiniteFontGrowth = 8;
    static constexpr int kVideoGold = 5000;             // the rewarded advert's gold
    static constexpr const char* kVideoReward = "1001"; // the rewarded advert asked for by AddGold
    static constexpr int kSmallestFloatingGain = 11;

    Ref<Label> goldLabel;
    Ref<Label> creditLabel;       // on the floating "+gain" template
    Ref<Label> debitLabel;        // on the floating debit template
    Ref<Animator> creditAnimator; // the floating-number templates (hidden), trigger "go"
    Ref<Animator> debitAnimator;
    Ref<Animator> goldNeededAnimator;    // trigger "flash"
    float floatingNumberLifetime = 1.5f; // seconds of game time a floating number lives before it is removed
    Ref<Team> player;                    // set by the HUD

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GoldDisplayVC>& t);
    // Hides the floating-number templates.
    void Awake() override;
    void Start() override;

    void UpdateGoldDisplay();
    void didChangeGold(int deltaGold);
    // The argument is not used.
    void FlashMissingGold(int neededGold);
    // Bound to the add-gold button: asks for a rewarded advert (reward: VideoGetGold).
    void AddGold();
    void VideoGetGold();

private:
    GameObject* FloatCopyOf(Animator& numberTemplate);
};

} // namespace tf::game
