#pragma once
// AnimatedMenu: a panel that slides between two local positions in half a second (the difficulty panel and
// the main screen).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tf::game {

class AnimatedMenu : public Component {
    TF_COMPONENT(AnimatedMenu, Component)
public:
    bool moving = false;
    Vec3 startPosition;
    Vec3 goToPosition;
    float movement = 0; // progress 0..1
    Vec3 difficultyPosition{-665, -30, 0};
    Vec3 mainScreenPosition{0, -30, 0};

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AnimatedMenu>& t);
    void Update() override;

    void ShowDifficulty() { SlideTo(difficultyPosition); }
    void ShowMainScreen() { SlideTo(mainScreenPosition); }
    void SlideTo(Vec3 target);
    void Step(float dt);
};

} // namespace tf::game
