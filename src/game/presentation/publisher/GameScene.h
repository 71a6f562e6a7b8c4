#pragma once
// GameScene: the publisher's part of the match scene. At start-up it hides the SDK's loading panel and its
// on-screen log, makes sure the box manager exists, and pays the gold won from reward boxes (kept in the
// store since the last match) to the player. When the match is won, `boxDelay` seconds (unscaled) after the
// victory dialog appears it calls BoxUiManager.ShowBox. With the publisher layer off (GameEntry::SetEnabled)
// it does none of this.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class GameManager;

class GameScene : public Component {
    TF_COMPONENT(GameScene, Component)
public:
    float boxDelay = 1.5f;
    std::string prizeStoreKey = "PublisherBoxGold";

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Gold paid from the store at start-up (0 when none was waiting).
    int PaidFromBoxes() const { return paidFromBoxes_; }

private:
    bool VictoryShown() const;
    int paidFromBoxes_ = 0;
    Ref<GameManager> gameManager_; // the match's controller, found at start-up
    float victoryFor_ = -1.f;
    bool boxShown_ = false;
};

} // namespace tf::game
