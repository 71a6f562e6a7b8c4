/*
 * Runs the splash as a small state machine, advanced by Step once per Update: Moving slides the
 * two pieces, Idling counts delayTime down, and Loading marks that the main menu has been
 * requested. The states only go forwards, and swapToMain carries the arrival of a piece to the
 * change from Moving to Idling.
 */
#include "game/presentation/publisher/AnimatedSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimatedSplash)

void AnimatedSplash::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("max", max);
    v("games", games);
    v("maxEndPosition", maxEndPosition, ranges::kCoordinate);
    v("gamesEndPosition", gamesEndPosition, ranges::kCoordinate);
    v("speed", speed, ranges::kMotion);
    v("swapToMain", swapToMain);
    v("state", state);
    v("delayTime", delayTime, ranges::kSeconds);
}

void AnimatedSplash::Update() {
    Step(Time::DeltaTime());
}

void AnimatedSplash::Step(float dt) {
    switch (state) {
    case State::Moving: {
        if (GameObject* first = max.Get()) {
            Transform& t = first->transform();
            // Only x decides arrival, though the whole position moves. The first piece travels
            // towards larger x and the second towards smaller x, so one speed with a positive x
            // serves both.
            if (t.position().x < maxEndPosition.x) {
                const Vec3 p = t.position() + speed * dt;
                // Snaps to the end instead of overshooting: from x 9.9 at speed 6 with dt 0.1 the
                // step gives 10.5, and an end at 10 places the piece exactly there.
                if (p.x >= maxEndPosition.x) {
                    t.SetPosition(maxEndPosition);
                    swapToMain = true;
                } else {
                    t.SetPosition(p);
                }
            } else {
                swapToMain = true;
            }
        }
        if (GameObject* second = games.Get()) {
            Transform& t = second->transform();
            if (t.position().x > gamesEndPosition.x) {
                const Vec3 p = t.position() - speed * dt;
                if (p.x <= gamesEndPosition.x) {
                    t.SetPosition(gamesEndPosition);
                    swapToMain = true;
                } else {
                    t.SetPosition(p);
                }
            } else {
                swapToMain = true;
            }
        }
        // One arrival is enough, so the other piece may stop short of its end. The rest starts
        // counting on the next Step, not with this frame's dt.
        if (swapToMain) state = State::Idling;
        break;
    }
    case State::Idling:
        delayTime -= dt;
        if (delayTime <= 0) {
            // Leaving Idling before the load keeps later frames from requesting the scene again.
            state = State::Loading;
            if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene(kMainMenuScene);
        }
        break;
    case State::Loading:
        break;
    }
}

} // namespace tf::game
