/*
 * Loads the demo rig and controller from the default data root and plays them through idle, walk,
 * attack and death. The fixture puts an event probe, a rig and an animator on one object; the
 * tests set parameters, run frames, then read the state. Events the probe handles appear in
 * Calls(), the others as warnings.
 */
#include "AnimTestUtil.h"

using namespace tf;
using namespace tf::animtest;

namespace {

// The demo club-bearer in data/anim/demo, through the library as the game loads it.
class DemoFixtureTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // The root comes before SetSkeleton and SetController, which look their names up under it.
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
        GameObject* o = world.CreateObject("clubman");
        o->AddComponent<EventProbe>();
        rig = o->AddComponent<SkeletonRenderer>();
        // A fatal failure in SetUp skips the test body, so no test runs with a null animator.
        ASSERT_TRUE(rig->SetSkeleton("demo/figure"));
        animator = o->AddComponent<Animator>();
        ASSERT_TRUE(animator->SetController("demo/humanoid"));
    }
    std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }
    SkeletonRenderer* rig = nullptr;
    Animator* animator = nullptr;
};

TEST_F(DemoFixtureTest, EverythingLoadsAndClipsHaveTheirLengths) {
    EXPECT_FLOAT_EQ(animator->ClipLength("walk"), 0.9f);
    EXPECT_FLOAT_EQ(animator->ClipLength("idle"), 2.f);
    EXPECT_FLOAT_EQ(animator->ClipLength("attack"), 0.8f);
    EXPECT_FLOAT_EQ(animator->ClipLength("death"), 1.2f);
    EXPECT_EQ(rig->Data()->Bones().size(), 13u);
    std::vector<RigDrawItem> items;
    rig->CollectDrawItems(items);
    EXPECT_EQ(items.size(), 13u);
    EXPECT_EQ(items.front().frame, "arm_lower_l"); // far limbs first
    EXPECT_EQ(items.back().frame, "arm_upper_r");
}

TEST_F(DemoFixtureTest, WalkAttackAndDie) {
    Frames(1);
    EXPECT_EQ(State(), "idle");
    animator->SetBool("walking", true);
    Frames(60);
    EXPECT_EQ(State(), "walk");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Footstep:left"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Footstep:right"), 1);

    // Emptied so that Calls()[0] is the first call after the trigger, not an old footstep.
    Calls().clear();
    animator->SetTrigger("attack");
    Frames(1);
    EXPECT_EQ(State(), "attack");
    Frames(60);                      // 0.8 s swing, then back to idle (still walking: on to walk)
    EXPECT_EQ(Calls()[0], "Attack"); // the probe has no PrepareAttack: one warning instead
    EXPECT_EQ(WarningsContaining("'PrepareAttack'"), 1);
    EXPECT_EQ(State(), "walk");

    animator->SetTrigger("die");
    Frames(1);
    EXPECT_EQ(State(), "death");
    // "walking" is still true here, so it must not pull the rig out of death.
    Frames(90);
    EXPECT_EQ(State(), "death");
    EXPECT_EQ(WarningsContaining("'DeathThudWeak'"), 1);

    EXPECT_TRUE(rig->SetAttachment("club", "club_big"));
    EXPECT_EQ(rig->CurrentAttachment("club")->scaleX, 1.25f);
}

} // namespace
