#pragma once
// BattlefieldManager: links the two teams to each other and marks the right-hand one as the AI when the
// match starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class BoxCollider2D;
}

namespace tf::game {

class Team;

class BattlefieldManager : public Component {
    TF_COMPONENT(BattlefieldManager, Component)
public:
    Ref<Team> playerTeam;
    Ref<Team> enemyTeam;
    Ref<BoxCollider2D> ourCollider; // its own box collider

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
