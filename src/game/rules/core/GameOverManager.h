#pragma once
// GameOverManager: once a base has fallen, slows the match clock to a standstill, frame by frame.
#include "engine/core/Component.h"

namespace tf::game {

class GameOverManager : public Component {
    TF_COMPONENT(GameOverManager, Component)
public:
    bool gameOver = false;
    bool showedAd = false; // not read

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GameOverManager>& t);

    void GameOverSlowDown();
    void Update() override;
};

} // namespace tf::game
