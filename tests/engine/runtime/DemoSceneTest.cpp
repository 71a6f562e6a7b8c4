/*
 * Runs the demo world step by step and watches its two actors from outside, through their public
 * fields and components. The figure is followed through one complete round, with its animation
 * states, event counters, sparks and sound checked against each other. The button is pressed with
 * simulated pointer input, once during the cooldown and once after it. Expected times and
 * distances come from the components' own settings, so tuning the scene need not break the tests.
 */
#include "engine/runtime/DemoScene.h"

#include <gtest/gtest.h>

#include <set>

#include "RuntimeTestUtil.h"
#include "engine/anim/Animator.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/DemoFigure.h"
#include "engine/runtime/DemoHud.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace tf;

namespace {

// The figure's whole round: walk, the swings with their clip events, death, and the fresh start.
TEST(DemoScene, FigureWalksSwingsThroughItsStateMachineDiesAndStartsOver) {
    test::DemoWorld demo;
    DemoFigure* figure = demo.world.FindObjectOfType<DemoFigure>();
    ASSERT_NE(figure, nullptr);
    Animator* animator = figure->GetComponent<Animator>();
    ParticleSystem* sparks = figure->hitSparks.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(sparks, nullptr);
    const Vec3 start = figure->transform().position();

    std::vector<std::string> states; // each state as it is entered
    int hitFrames = 0, sparksSeen = 0;
    float walkedTo = start.x;
    // An upper limit in steps: the timed phases plus 6 seconds for the swings and the rest. The
    // loop normally ends earlier, as soon as the first round is complete.
    const int frames = static_cast<int>(
        (figure->idleSeconds + figure->walkSeconds + figure->deadSeconds + 6.0f) * test::kStepsPerSecond);
    for (int i = 0; i < frames && figure->rounds == 0; ++i) {
        const int hitsBefore = figure->hits;
        demo.world.Step();
        const std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
        // Stores a state only when it differs from the last one, so a state lasting many steps
        // appears once. A state that came and went within a single step would not be seen.
        if (states.empty() || states.back() != state) states.push_back(state);
        // Keeps the last position of the walk, because the figure is back at its start by the time
        // the loop ends.
        if (figure->phase == DemoFigurePhase::Walk) walkedTo = figure->transform().position().x;
        // Sparks and sound are checked in the very step in which the blow lands.
        if (figure->hits > hitsBefore) {
            ++hitFrames;
            sparksSeen = std::max(sparksSeen, sparks->ParticleCount());
            EXPECT_GT(demo.engine->Audio().device().ActiveVoices(), 0) << "the blow is heard";
        }
    }
    const std::vector<std::string> expected = {"idle",   "walk", "idle",  "attack", "idle",
                                               "attack", "idle", "death", "idle"};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(figure->windups, figure->attacks);
    EXPECT_EQ(figure->hits, figure->attacks);
    // Equal to the number of hits as well, so no two blows fell in the same step.
    EXPECT_EQ(hitFrames, figure->attacks);
    // The peak equals one burst exactly, so sparks of an earlier blow must be gone before the next
    // one lands.
    EXPECT_EQ(sparksSeen, figure->hitSparkCount);
    EXPECT_EQ(figure->landings, 1);
    EXPECT_GT(figure->footsteps, 2);
    EXPECT_NEAR(walkedTo - start.x, figure->walkVelocity.x * figure->walkSeconds, 0.1f);
    EXPECT_EQ(figure->rounds, 1);
    EXPECT_EQ(figure->transform().position(), start);
}

Vec2 ScreenCentre(const RectTransform& rt) {
    auto c = rt.GetWorldCorners(); // a screen canvas' world is screen pixels, y up
    // Corners 0 and 2 are diagonally opposite, so their average is the centre.
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void Tap(test::DemoWorld& demo, Vec2 at) {
    Input::PointerDown(at);
    // Press and release each get a step of their own, so the world sees the button held before it
    // is let go.
    demo.world.Step();
    Input::PointerUp(at);
    demo.world.Step();
}

// The button waits out the cooldown; a click then plays the click sound, counts in the label and starts
// the cooldown again, whose fill runs from full back to empty.
TEST(DemoScene, ButtonCountsClicksInTheLabelAndRestartsTheCooldown) {
    test::DemoWorld demo;
    DemoHud* hud = demo.world.FindObjectOfType<DemoHud>();
    ASSERT_NE(hud, nullptr);
    Button* button = hud->button.Get();
    Image* fill = hud->cooldown.Get();
    Label* status = hud->status.Get();
    AudioSource* click = hud->GetComponent<AudioSource>();
    ASSERT_TRUE(button && fill && status && click);
    demo.Steps(1); // the event system has placed the canvas over the screen
    const Vec2 at = ScreenCentre(*button->GetComponent<RectTransform>());
    EXPECT_FALSE(button->IsInteractable()) << "the scene starts cooling down";
    EXPECT_GT(fill->fillAmount, 0.5f);
    // A tap during the cooldown must be ignored rather than remembered for later.
    Tap(demo, at);
    EXPECT_EQ(hud->clicks, 0);

    // The cast drops any fraction of a step, and the extra step makes up for it.
    demo.Steps(static_cast<int>(hud->startCooldown * test::kStepsPerSecond) + 1);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(fill->fillAmount, 0.f);
    Tap(demo, at);
    EXPECT_EQ(hud->clicks, 1);
    EXPECT_EQ(status->Text(), "Clicks: 1");
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FALSE(button->IsInteractable());
    // Slightly below full is allowed, as the cooldown may already have run for a moment within the
    // tap's last step.
    EXPECT_NEAR(fill->fillAmount, 1.f, 0.02f);
    // Half of the cooldown in steps, after which the fill should stand near the middle.
    demo.Steps(static_cast<int>(hud->cooldownSeconds * test::kStepsPerSecond / 2));
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f);
}

} // namespace
