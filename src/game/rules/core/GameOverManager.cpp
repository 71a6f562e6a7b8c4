#include "game/rules/core/GameOverManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameOverManager)

void GameOverManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameOver", gameOver);
    v("showedAd", showedAd);
}

void GameOverManager::DeclareOperations(OpTable<GameOverManager>& t) {
    t.Add("GameOverSlowDown", &GameOverManager::GameOverSlowDown);
}

void GameOverManager::GameOverSlowDown() {
    Log::Info("Game is over");
    gameOver = true;
}

void GameOverManager::Update() {
    if (!gameOver) return;
    float t = Time::TimeScale();
    if (t <= 0) return;
    // Quickly down to half speed, then slowly, then a stop. Per frame, so it follows the frame rate.
    float dt = Time::DeltaTime();
    if (t > 0.5f)
        t *= 0.9916f - dt;
    else if (t > 0.01f)
        t *= 0.9986f - dt;
    else
        t = 0;
    Time::SetTimeScale(t);
}

} // namespace tf::game
