/*
 * Counts losses and successful spells through delegates and settles the match's end once. Start
 * subscribes to both teams; the end then arrives either through a base's didDie (BaseEnded) or
 * through the check made each LateUpdate (CheckOver). Both paths share the over flag, so whichever
 * comes first fixes winner and endTime. Summary can be called during or after the match and turns
 * the counters into JSON.
 */
#include "game/rules/ai/MatchTally.h"

#include "engine/core/World.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/GeneralUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MatchTally)

void MatchTally::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("game", game);
    v("playerLost", playerLost);
    v("aiLost", aiLost);
    v("playerSpells", playerSpells);
    v("aiSpells", aiSpells);
    v("over", over);
    v("winner", winner);
    v("endTime", endTime);
    v("endings", endings);
}

void MatchTally::Start() {
    if (!game) game = world()->FindObjectOfType<GameManager>();
    GameManager* gm = game.Get();
    // Without the subscribed_ guard a second Start would count every loss and spell twice. With no
    // game found the flag stays false, so a later call can still subscribe.
    if (!gm || subscribed_) return;
    subscribed_ = true;
    // The lambdas keep references to this object's own counters, not to locals of Start, so they
    // stay valid after it returns. Failed cast attempts are not counted.
    auto watch = [this](Team* team, int& lost, int& spells) {
        if (!team) return;
        if (Army* army = team->army.Get()) army->didLoseUnit.Add(this, [&lost](Unit*) { ++lost; });
        team->didAttemptCastSpellDelegate.Add(this, [&spells](CastSpellResult r, Team*, Spell*) {
            if (r == CastSpellResult::SuccessfullyCastSpell) ++spells;
        });
    };
    watch(gm->player.Get(), playerLost, playerSpells);
    watch(gm->AI.Get(), aiLost, aiSpells);
    // Every end of the match comes through a base's didDie (in generals mode the AI base's is the forced one
    // after the hero's death); the first one decides.
    for (Team* side : {gm->player.Get(), gm->AI.Get()})
        if (DoorUnit* base = side ? side->spawnBase.Get() : nullptr)
            base->didDie.Add(this, [this](DoorUnit* fallen) { BaseEnded(fallen); });
}

void MatchTally::BaseEnded(DoorUnit* fallen) {
    // Counted before the early return, so endings also shows ends reported after the match was
    // decided.
    ++endings;
    if (over) return;
    over = true;
    // The winner is the side opposite the fallen base; a null base counts as the player's.
    winner = fallen && fallen->isAI() ? "player" : "ai";
    endTime = Time::GameTime();
}

// Follows game, AI team, controller and general, giving null as soon as a link is missing or of
// another type.
const GeneralsAIScript* MatchTally::General() const {
    const GameManager* gm = game.Get();
    const Team* ai = gm ? gm->AI.Get() : nullptr;
    const auto* controller = ai ? dynamic_cast<const AIController*>(ai->aiController.Get()) : nullptr;
    return controller ? dynamic_cast<const GeneralsAIScript*>(controller->general.Get()) : nullptr;
}

nlohmann::json MatchTally::GeneralSummary() const {
    const GeneralsAIScript* general = General();
    if (!general || !GlobalVariables::isGeneralsMode) return nlohmann::json();
    nlohmann::json g;
    g["name"] = EnumName(GlobalVariables::opponent);
    // Negative times mean "not yet" and become null; 0 is a real time and is kept.
    auto when = [](double t) { return t >= 0 ? nlohmann::json(t) : nlohmann::json(); };
    g["heroEnteredAt"] = when(general->heroEnteredAt);
    const Unit* hero = general->hero.Get();
    const GeneralUnit* heroGeneral = GeneralUnit::Of(hero);
    // Stays -1 while there is no hero, so heroDiedAt is null and defeated is false.
    const double diedAt = heroGeneral ? heroGeneral->diedAt : -1;
    g["heroDiedAt"] = when(diedAt);
    g["defeated"] = diedAt >= 0;
    return g;
}

void MatchTally::LateUpdate() {
    if (!over) CheckOver();
}

void MatchTally::CheckOver() {
    GameManager* gm = game.Get();
    if (!gm) return;
    const Team* player = gm->player.Get();
    const Team* ai = gm->AI.Get();
    // In generals mode the AI base's fall brings on the general; the match goes on.
    auto fell = [](const Team* team) {
        const DoorUnit* base = team ? team->spawnBase.Get() : nullptr;
        return base && base->IsDead();
    };
    bool aiFell = fell(ai) && !GlobalVariables::isGeneralsMode;
    bool playerFell = fell(player);
    const GameOverManager* end = gm->gameOverManager.Get();
    // A game over also ends the record when no base counts as fallen; winner is then "none".
    if (!aiFell && !playerFell && !(end && end->gameOver)) return;
    over = true;
    // The player's base is tested first, so if both have fallen in the same frame the AI wins.
    winner = playerFell ? "ai" : aiFell ? "player" : "none";
    endTime = Time::GameTime();
}

// Nothing counts spawns directly: 12 lost and 5 in the army give 17. isAI must match the team
// passed, as it picks the loss counter.
int MatchTally::Trained(const Team& team, bool isAI) const {
    const Army* army = team.army.Get();
    return (isAI ? aiLost : playerLost) + (army ? static_cast<int>(army->units.size()) : 0);
}

nlohmann::json MatchTally::Summary() const {
    nlohmann::json out;
    const GameManager* gm = game.Get();
    const Team* player = gm ? gm->player.Get() : nullptr;
    const Team* ai = gm ? gm->AI.Get() : nullptr;
    out["winner"] = winner;
    out["over"] = over;
    // While the match runs this is the current time; afterwards it stays at the moment of the end.
    out["gameTime"] = over ? endTime : Time::GameTime();
    out["ages"] = {{"player", player ? player->CurrentAge() : 0}, {"ai", ai ? ai->CurrentAge() : 0}};
    out["trained"] = {{"player", player ? Trained(*player, false) : 0}, {"ai", ai ? Trained(*ai, true) : 0}};
    out["lost"] = {{"player", playerLost}, {"ai", aiLost}};
    out["spells"] = {{"player", playerSpells}, {"ai", aiSpells}};
    out["endings"] = endings;
    out["general"] = GeneralSummary();
    return out;
}

} // namespace tf::game
