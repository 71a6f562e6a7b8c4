/*
 * Moves a panel in a straight line at even speed from wherever it stands to a target local
 * position. SlideTo records both ends and raises the moving flag; Update then passes the frame
 * time to Step until the target is reached.
 */
#include "game/presentation/menus/AnimatedMenu.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimatedMenu)

void AnimatedMenu::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("moving", moving);
    v("startPosition", startPosition);
    v("goToPosition", goToPosition);
    v("movement", movement);
    v("difficultyPosition", difficultyPosition);
    v("mainScreenPosition", mainScreenPosition);
}

void AnimatedMenu::DeclareOperations(OpTable<AnimatedMenu>& t) {
    t.Add("ShowDifficulty", &AnimatedMenu::ShowDifficulty);
    t.Add("ShowMainScreen", &AnimatedMenu::ShowMainScreen);
}

void AnimatedMenu::SlideTo(Vec3 target) {
    goToPosition = target;
    movement = 0;
    // Read from the current place, so a slide begun midway through another carries on from there
    // without a jump.
    startPosition = transform().localPosition();
    moving = true;
}

void AnimatedMenu::Update() {
    Step(Time::DeltaTime());
}

void AnimatedMenu::Step(float dt) {
    if (!moving) return;
    movement += 2 * dt; // a slide takes half a second
    if (movement < 1) {
        transform().SetLocalPosition(startPosition + (goToPosition - startPosition) * movement);
        return;
    }
    // Progress can pass 1 (0.95 + 2 * 0.05 = 1.05), so the last step sets the exact target instead
    // of interpolating beyond it.
    transform().SetLocalPosition(goToPosition);
    moving = false;
}

} // namespace tf::game
