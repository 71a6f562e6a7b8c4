#pragma once
// MatchTally: the harness's record of a match, for the end line of a run: units trained and lost and spells
// cast per side, the ages reached, and the end of the match with its winner: the side whose base stands when
// the other's falls (in generals mode the AI base's fall only brings on the general, so there the end is the
// match controller's game over).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class DoorUnit;
class GameManager;
class GeneralsAIScript;
class Team;

class MatchTally : public Component {
    TF_COMPONENT(MatchTally, Component)
public:
    Ref<GameManager> game;
    int playerLost = 0;
    int aiLost = 0;
    int playerSpells = 0;
    int aiSpells = 0;
    bool over = false;
    std::string winner = "none"; // "player", "ai" or "none"
    double endTime = -1;         // game time at which the match ended (-1: still running)
    int endings = 0;             // ends of the match told by the bases (one in a sound match)

    void VisitFields(FieldVisitor& v) override;

    // Subscribes to both sides (their army losses and spell casts).
    void Start() override;
    // Watches for the end of the match.
    void LateUpdate() override;

    // Units ever on the field of a side: lost ones plus those still in the army.
    int Trained(const Team& team, bool isAI) const;
    // {"winner", "over", "gameTime", "ages", "trained", "lost", "spells", "endings", "general"}.
    nlohmann::json Summary() const;
    // Generals mode: {"name", "heroEnteredAt", "heroDiedAt", "defeated"} (game seconds, null where it never
    // happened); null in a standard match.
    nlohmann::json GeneralSummary() const;
    // The general's controller of a generals match (none otherwise).
    const GeneralsAIScript* General() const;

private:
    void CheckOver();
    void BaseEnded(DoorUnit* fallen);
    bool subscribed_ = false;
};

} // namespace tf::game
