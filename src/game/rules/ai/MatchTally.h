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

class GameManager;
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

    void VisitFields(FieldVisitor& v) override;

    // Subscribes to both sides (their army losses and spell casts).
    void Start() override;
    // Watches for the end of the match.
    void LateUpdate() override;

    // Units ever on the field of a side: lost ones plus those still in the army.
    int Trained(const Team& team, bool isAI) const;
    // {"winner", "over", "gameTime", "ages", "trained", "lost", "spells"}.
    nlohmann::json Summary() const;

private:
    void CheckOver();
    bool subscribed_ = false;
};

} // namespace tf::game
