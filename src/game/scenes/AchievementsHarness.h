#pragma once
// The achievements' side of the headless harness (docs/harness.md, "Achievements"):
//  - scenario field "gameService": {"port", "program": the timefront-games to start (true: the one beside
//    timefront-sim), "catalog", "db", "player", "awaitAnswers": true makes each frame wait for the service's
//    answers}: the run talks to a real local game service; without it the player is signed out;
//  - action "signIn": signs in to it (answers "Requested"; the outcome shows in the dumps);
//  - dump providers "achievements" ({"completed": [ids], "banner": {"state", "title", "queued"}}) and
//    "gameService" ({"signedIn", "reported": [ids]}).
namespace tf::game {

class AchievementsHarness {
public:
    static void Register();
};

} // namespace tf::game
