/*
 * Checks how clip keys become values, first by sampling a parsed clip directly, then by stepping
 * an Animator whose clip writes to a small object tree. The first test needs no world. The second
 * registers a clip, builds a controller that names it, and reads transforms, the active flag and
 * probe fields back after each step.
 */
#include "AnimTestUtil.h"

using namespace tf;
using namespace tf::animtest;

namespace {

TEST(ClipSample, InterpolationAndEasing) {
    // A key's "interp" or "ease" shapes the stretch from that key to the next one, so the "in" at
    // time 2 governs times 2 to 3.
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 4, "bones": {
        "a": {"x": [{"time": 0, "value": 0}, {"time": 1, "value": 10, "interp": "step"}, {"time": 2, "value": 20, "ease": "in"},
                    {"time": 3, "value": 30, "ease": "inOut"}, {"time": 4, "value": 40}]},
        "b": {"x": [{"time": 0, "value": 0, "ease": "out"}, {"time": 1, "value": 1}]}}})"),
                                        "sample.clip.json", "sample");
    struct Case {
        int track;
        float t, expected;
    };
    // Worked values: at 2.5 the ease gives 20 + 10 x 0.25 = 22.5; at 3.75 it gives 30 + 10 x (1 -
    // 2 x 0.25^2) = 38.75; ease out gives 1 - 0.5^2 = 0.75.
    const std::vector<Case> cases = {
        {0, 0.5f, 5},       // linear
        {0, 1.5f, 10},      // step holds
        {0, 2.5f, 22.5f},   // ease in: 0.5^2
        {0, 3.25f, 31.25f}, // ease in-out, first half: 2 x 0.25^2
        {0, 3.75f, 38.75f}, // second half
        {0, 9.f, 40},       // past the end
        {1, 0.5f, 0.75f},   // ease out
    };
    for (const Case& c : cases) {
        float v[4];
        clip->Sample(clip->Tracks()[c.track], c.t, v);
        EXPECT_NEAR(v[0], c.expected, 1e-4) << "track " << c.track << " at " << c.t;
    }
}

class ObjectTrackTest : public AnimFixture {};

// The HUD's kind of clip: a child moved and shown, a component's named colour and float driven.
TEST_F(ObjectTrackTest, ClipDrivesChildTransformAndAnimatableProperties) {
    Clip("flash", R"({"length": 1, "objects": [
        {"path": "Panel/Star", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [4, 2]}]},
        {"path": "Panel/Star", "property": "localEulerAngles.z", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "Panel", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
        {"path": "", "property": "tint", "kind": "color", "keys": [{"time": 0, "value": "#000000ff"}, {"time": 1, "value": "#ffffff00"}]},
        {"path": "", "property": "flash", "kind": "float", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
        {"path": "", "property": "sparkle", "kind": "float", "keys": [{"time": 0, "value": 1}]}]})");
    auto c = Controller("flash", R"({"layers": [{"states": [{"name": "s", "clip": "flash"}]}]})");
    GameObject* hud = world.CreateObject("Hud");
    auto* glow = hud->AddComponent<GlowProbe>();
    GameObject* panel = world.CreateObject("Panel", &hud->transform());
    GameObject* star = world.CreateObject("Star", &panel->transform());
    // The z of 7 is there to show that a two-value position key leaves z alone.
    star->transform().SetLocalPosition({0, 0, 7});
    Animator* a = hud->AddComponent<Animator>();
    a->SetControllerData(c);

    // Two steps of 0.25 add up to exactly 0.5 in binary floats, so the second lands right on the
    // key that shows the panel.
    a->Step(0.25f);
    EXPECT_FALSE(panel->activeSelf());
    a->Step(0.25f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(star->transform().localPosition(), (Vec3{2, 1, 7})); // z untouched by a 2-value key
    EXPECT_NEAR(star->transform().localEulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(glow->tint.r, 0.5f, 1e-3);
    EXPECT_NEAR(glow->tint.a, 0.5f, 1e-3);
    EXPECT_NEAR(glow->flash, 1.f, 1e-5);
    a->Step(0.25f);
    EXPECT_EQ(WarningsContaining("'sparkle'"), 1); // nobody takes it: one warning
}

} // namespace
