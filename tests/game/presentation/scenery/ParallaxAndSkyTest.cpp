/*
 * Checks how the battlefield scenery answers camera movement and changes of age. BuildScenery lays
 * out the ages and their layers; the parallax tests then move them, by direct calls or through a
 * camera scroll, and read the layers' local positions back. An age change arrives by a direct
 * call, through the match controller or through a team's delegate, and shows in which age object
 * is active and which sprite the sky holds. The last test instead runs a swinging camera effect
 * for many frames and watches its angle turn.
 */
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/AgeSkyHandler.h"
#include "game/presentation/scenery/ParallaxAge.h"
#include "game/presentation/scenery/ParallaxWorld.h"
#include "game/presentation/scenery/TrippyCamera.h"
#include "game/rules/core/AgeManager.h"

namespace tf::game::testing {
namespace {

// The world scenery: seven age objects under one AgeBackgroundManager + ParallaxWorld, each age with three
// layers of speeds 0 (ground), 0.25 (mid ground) and 1 (sky strip) at heights 0, 3 and 12.
class ParallaxTest : public SceneryFixture {
protected:
    // The index into both arrays is also the layer's child index under its age, which LayerAt
    // relies on.
    static constexpr float kSpeeds[3] = {0, 0.25f, 1};
    static constexpr float kHeights[3] = {0, 3, 12};

    // Call this before using ages or parallax, which are null until then; BuildCamera does not
    // call it.
    void BuildScenery() {
        world->BeginSceneBuild();
        GameObject* root = world->CreateObject("Scenery");
        ages = root->AddComponent<AgeBackgroundManager>();
        parallax = root->AddComponent<ParallaxWorld>();
        // The ages are seven separate fields, so an array of their addresses lets the loop fill
        // them by index: slot 0 is Age1.
        Ref<GameObject>* slots[] = {&ages->Age1, &ages->Age2, &ages->Age3, &ages->Age4,
                                    &ages->Age5, &ages->Age6, &ages->Age7};
        for (int a = 0; a < 7; ++a) {
            GameObject* age = world->CreateObject("Age" + std::to_string(a + 1), &root->transform());
            auto* set = age->AddComponent<ParallaxAge>();
            for (int l = 0; l < 3; ++l) {
                GameObject* layer = world->CreateObject("Layer" + std::to_string(l), &age->transform());
                layer->transform().SetLocalPosition({0, kHeights[l], 0});
                set->layers.push_back({layer, kSpeeds[l], {0, 0, 0}});
            }
            age->SetActive(a == 0);
            *slots[a] = age;
        }
        world->EndSceneBuild();
    }
    // Ages count from 1 and layers from 0. The result is local to the age object, which the tests
    // never move, so its changes compare directly with the camera's.
    Vec3 LayerAt(int age, int layer) const {
        return AgeObject(age)->transform().GetChild(layer)->localPosition();
    }
    GameObject* AgeObject(int age) const {
        const Ref<GameObject>* slots[] = {&ages->Age1, &ages->Age2, &ages->Age3, &ages->Age4,
                                          &ages->Age5, &ages->Age6, &ages->Age7};
        // Callers must pass 1 to 7, as the index is not checked.
        return slots[age - 1]->Get();
    }

    AgeBackgroundManager* ages = nullptr;
    ParallaxWorld* parallax = nullptr;
};

TEST_F(ParallaxTest, EachLayerMovesByItsShareOfTheCameraMovementInEveryAge) {
    BuildScenery();
    Step();
    parallax->AdjustLayers(2.0f); // a layer of speed 0.25 moves by 0.5
    // The net movement is 2 - 1 = 1, so the 0.25 layer ends at 0.5 - 0.25 = 0.25. The y of 5 must
    // have no effect.
    parallax->AdjustLayers(Vec2{-1.0f, 5.0f});
    for (int age : {1, 4, 7}) // shown or hidden alike
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE("age " + std::to_string(age) + " layer " + std::to_string(l));
            EXPECT_FLOAT_EQ(LayerAt(age, l).x, kSpeeds[l] * 1.0f);
            EXPECT_FLOAT_EQ(LayerAt(age, l).y, kHeights[l]); // heights stay as the scene gave them
        }
}

TEST_F(ParallaxTest, TheCameraScrollMovesTheLayersSoASpeedOneLayerKeepsItsScreenPlace) {
    BuildScenery();
    BuildCamera();
    cameras->parallax = parallax;
    Step();
    // Starting values are read after the Step, so only the scroll below is measured. At 16:9 the
    // travel is 150 - 56.89 = 93.11 units, so going from 0 to 0.8 moves the camera about 74.49 and
    // the 0.25 layer about 18.62.
    const float skyOnScreen = LayerAt(3, 2).x - CameraX();
    const float groundAtStart = LayerAt(3, 0).x;
    const float midAtStart = LayerAt(3, 1).x, cameraAtStart = CameraX();
    cameras->didScroll({0.8f, 0});
    EXPECT_NEAR(LayerAt(3, 2).x - CameraX(), skyOnScreen, 1e-3);
    EXPECT_FLOAT_EQ(LayerAt(3, 0).x, groundAtStart);
    EXPECT_NEAR(LayerAt(3, 1).x - midAtStart, 0.25f * (CameraX() - cameraAtStart), 1e-3);
}

TEST_F(ParallaxTest, NewAgeShowsExactlyThatAgesScenery) {
    BuildScenery();
    Step();
    ages->NewAge(5);
    // All seven are checked because the age shown before must also be switched off.
    for (int a = 1; a <= 7; ++a)
        EXPECT_EQ(AgeObject(a)->activeSelf(), a == 5) << a;
    EXPECT_EQ(ages->PlayerWorldAge(), 5);
}

// The scenery hears the rules: the match controller's world age reaches the world scenery and the sky
// through the match presentation; a side's own scenery (`team`) follows that side's successful age-ups.
TEST_F(ParallaxTest, TheWorldAgeAndASidesAgeUpsReachTheScenery) {
    BuildScenery();
    BuildCamera();
    GameObject* skyObject = world->CreateObject("Sky");
    skyObject->AddComponent<SpriteRenderer>();
    auto* sky = skyObject->AddComponent<AgeSkyHandler>();
    sky->Age4 = "scenery/sky/age4";
    match->ageBackgroundManager = ages;
    match->ageSkyHandler = sky;
    Step();
    game->IncreaseStartingAge(4);
    EXPECT_EQ(ages->PlayerWorldAge(), 4);
    EXPECT_TRUE(AgeObject(4)->activeSelf());
    EXPECT_EQ(sky->OurRenderer()->sprite, "scenery/sky/age4");

    // A side's own scenery.
    world->BeginSceneBuild();
    GameObject* own = world->CreateObject("SideScenery");
    auto* side = own->AddComponent<AgeBackgroundManager>();
    // Set before the build ends, so the team is in place when the manager's Awake runs.
    side->team = player;
    world->EndSceneBuild();
    auto* sideAges = own->AddComponent<AgeManager>();
    // AgeManager counts from 0 and the scenery from 1, so 2 here becomes age 3 below.
    sideAges->currentAge = 2; // the third age
    player->ageManager = sideAges;
    // The age manager already stands at the third age, so a handler that ignored the result would
    // show 3 here instead of staying at 1.
    player->didAttemptUpgradeAgeDelegate(UpgradeAgeResult::InsufficientExperience, player);
    EXPECT_EQ(side->currentAge, 1); // a refused age-up changes nothing
    player->didAttemptUpgradeAgeDelegate(UpgradeAgeResult::SuccessfullyUpgraded, player);
    EXPECT_EQ(side->currentAge, 3);
    EXPECT_EQ(ages->PlayerWorldAge(), 4); // the world scenery follows the world age, not this side
}

TEST(AgeSkyHandler, ShowsTheSkyOfTheAgeAndTheFirstForAnyOtherValue) {
    World world(3);
    world.MakeCurrent();
    GameObject* skyObject = world.CreateObject("Sky");
    auto* renderer = skyObject->AddComponent<SpriteRenderer>();
    auto* sky = skyObject->AddComponent<AgeSkyHandler>();
    std::string* names[] = {&sky->Age1, &sky->Age2, &sky->Age3, &sky->Age4,
                            &sky->Age5, &sky->Age6, &sky->Age7};
    for (int a = 0; a < 7; ++a)
        *names[a] = "scenery/sky/age" + std::to_string(a + 1);
    struct Case {
        int age;
        const char* sky;
    };
    // 1 and 7 are the ends of the valid range; 0, 8 and -3 lie outside it and fall back to the
    // first sky.
    for (Case c : {Case{0, "scenery/sky/age1"}, Case{1, "scenery/sky/age1"}, Case{2, "scenery/sky/age2"},
                   Case{6, "scenery/sky/age6"}, Case{7, "scenery/sky/age7"}, Case{8, "scenery/sky/age1"},
                   Case{-3, "scenery/sky/age1"}}) {
        sky->NewAge(c.age);
        EXPECT_EQ(renderer->sprite, c.sky) << c.age;
    }
    EXPECT_EQ(sky->OurRenderer(), renderer);
}

TEST_F(SceneryFixture, TrippyCameraSwingsToBothSidesEasingPastEachTarget) {
    world->BeginSceneBuild();
    GameObject* o = world->CreateObject("Camera");
    auto* cam = o->AddComponent<Camera>();
    auto* trippy = o->AddComponent<TrippyCamera>();
    trippy->minAngle = -20;
    trippy->maxAngle = 20;
    trippy->minSpeed = 4;
    trippy->maxSpeed = 8;
    world->EndSceneBuild();
    Step();
    // The test never assigns vortex; the component has found the Camera on its own object by now.
    ASSERT_EQ(trippy->vortex.Get(), cam);
    int swings = 0;
    bool positive = false, negative = false;
    // State and target are remembered from before each step, because by the time a turn is seen
    // nextAngle already holds the next swing's target.
    auto state = trippy->state;
    float target = trippy->nextAngle;
    // 7200 frames, two minutes at 60 steps a second, leave room for several swings at these
    // speeds.
    for (int i = 0; i < 60 * 120; ++i) {
        Step();
        positive = positive || cam->whirlAngle > 1;
        negative = negative || cam->whirlAngle < -1;
        if (trippy->state != state) {
            // The swing turned only after passing its target.
            if (state == TrippyCamera::State::In)
                EXPECT_GE(cam->whirlAngle, target);
            else
                EXPECT_LE(cam->whirlAngle, target);
            ++swings;
            state = trippy->state;
            target = trippy->nextAngle;
            // In swings towards a positive angle and the other state towards a negative one, so
            // each new target's sign must match the new state.
            EXPECT_EQ(target > 0, state == TrippyCamera::State::In);
        }
    }
    EXPECT_TRUE(positive);
    EXPECT_TRUE(negative);
    EXPECT_GE(swings, 4);
    EXPECT_TRUE(cam->WhirlActive());
}

} // namespace
} // namespace tf::game::testing
