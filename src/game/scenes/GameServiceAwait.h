#pragma once
// GameServiceAwait: a harness helper that makes a run's game-service answers independent of the machine's
// speed. At the end of each frame it waits, on the wall clock, until every call the game made to the local
// game service has answered and delivered its callback (at most `capSeconds` a frame, then one warning and
// the run goes on). The game itself never waits; only a scenario that asks for it does (docs/harness.md,
// "gameService": {"awaitAnswers": true}).
#include "engine/core/Component.h"

namespace tf::game {

class GameServiceAwait : public Component {
    TF_COMPONENT(GameServiceAwait, Component)
public:
    double capSeconds = 5.0;
    void LateUpdate() override;
};

} // namespace tf::game
