/*
 * Plays the scenery's background effects in a small world built for the test and checks colours,
 * positions and object counts as simulated time passes. Most tests create their objects between
 * BeginSceneBuild and EndSceneBuild, set the component fields in between, start the effect and
 * then step to a moment just before or just after an expected change. Time advances through Step
 * and StepSeconds at 60 frames a second, so several bounds are one frame's step wide. The log and
 * the global game settings outlive a single case, so a test that loops over cases resets what the
 * last one left behind.
 */
#include <cmath>
#include <string>
#include <vector>

#include "SceneryFixture.h"
#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/BackLightning.h"
#include "game/presentation/scenery/BackgroundSpellEffectHandler.h"
#include "game/presentation/scenery/ChangeSkyColor.h"
#include "game/presentation/scenery/DifficultyFire.h"
#include "game/presentation/scenery/MoonLaserEffect.h"
#include "game/presentation/scenery/PlaneBackgroundEffect.h"
#include "game/presentation/scenery/PlaneLandEffect.h"
#include "game/presentation/scenery/SELighntingSky.h"
#include "game/presentation/scenery/SENightSky.h"
#include "game/presentation/scenery/SEPyramidTops.h"
#include "game/presentation/scenery/VolcanoSmoke.h"
#include "game/presentation/scenery/VolcanoSmokeEmitter.h"
#include "game/presentation/scenery/VolcanoSmokeParticle.h"
#include "game/rules/units/PyramidLaserLogic.h"

namespace tf::game::testing {
namespace {

// Effect belongs between BeginSceneBuild and EndSceneBuild: the caller sets fields through the
// returned pointer, and they have to be in place before the build ends, when values such as
// minColor are converted.
class SkyEffectTest : public SceneryFixture {
protected:
    // An object with a sprite renderer of the given colour and a component C, created as part of a scene.
    template <class C> C* Effect(const std::string& name, Color color = Color::White(), C** out = nullptr) {
        GameObject* o = world->CreateObject(name);
        // The renderer is added before C, so it is already on the object when C arrives.
        o->AddComponent<SpriteRenderer>()->color = color;
        C* c = o->AddComponent<C>();
        if (out) *out = c;
        return c;
    }
    // The renderer is dereferenced without a check, so the component's object must carry a
    // SpriteRenderer, as those made by Effect do.
    static Color ColorOf(const Component& c) { return c.GetComponent<SpriteRenderer>()->color; }
};

TEST_F(SkyEffectTest, RedSkyLosesGreenAndBlueDownToMinColorThenReturnsToWhite) {
    world->BeginSceneBuild();
    auto* sky = Effect<ChangeSkyColor>("Sky");
    sky->minColor = 120; // a byte in the data
    sky->lifeTime = 2;
    world->EndSceneBuild();
    // By the end of the build the byte has become a fraction on the scale the colour channels use:
    // 120 / 255 is about 0.47.
    EXPECT_FLOAT_EQ(sky->minColor, 120.0f / 255);
    Step();
    sky->PlayEffect();
    // 1.9 s is just inside the life time of 2 s, so the sky must still be held at its floor.
    StepSeconds(1.9);
    Color c = ColorOf(*sky);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_LE(c.b, 120.0f / 255);
    EXPECT_GT(c.b, 120.0f / 255 - 1.0f / 60 - 1e-5f); // stopped within one frame's step of the floor
    EXPECT_FLOAT_EQ(c.g, c.b);
    StepSeconds(0.3);
    EXPECT_GT(ColorOf(*sky).b, c.b); // time is up: it climbs back
    // Now 3.2 s after the start. The comparison with white is exact, so the climb has to end on 1
    // and may not overshoot by part of a step.
    StepSeconds(1);
    EXPECT_EQ(ColorOf(*sky), Color::White());
    EXPECT_FALSE(sky->isPlaying);
}

TEST_F(SkyEffectTest, DarkSkyDimsAllChannelsAndReturnsToItsOwnColour) {
    const Color own{0.7f, 0.85f, 1.0f, 1.0f};
    world->BeginSceneBuild();
    auto* sky = Effect<SELighntingSky>("Sky", own);
    // 51 / 255 = 0.2, the floor that blue is checked against below.
    sky->minColor = 51;
    sky->lifeTime = 1.5f;
    world->EndSceneBuild();
    Step();
    EXPECT_EQ(sky->defaultColor, own);
    sky->PlayEffect();
    StepSeconds(1.4);
    const Color dark = ColorOf(*sky);
    EXPECT_LE(dark.b, 0.2f + 1e-5f);
    // Blue falls from 1.0 to 0.2 or just under, a drop of at least 0.8, so red goes from 0.7 to
    // about -0.1. The channels are therefore not clamped at zero on the way down; a clamp would
    // make the drops differ and fail here.
    EXPECT_NEAR(own.r - dark.r, own.b - dark.b, 1e-4); // all three fell alike
    sky->PlayEffect();                                 // a replay restarts the clock
    // 2.8 s after the first start but only 1.4 s after the second. Had the replay kept the old
    // clock, the 1.5 s would be long over and the sky would be bright again.
    StepSeconds(1.4);
    EXPECT_LT(ColorOf(*sky).b, 0.25f);
    // 2.9 s after the replay, 1.4 s past its life time: enough for the whole climb of about 0.8,
    // and the end colour must match exactly.
    StepSeconds(1.5);
    EXPECT_EQ(ColorOf(*sky), own);
    EXPECT_FALSE(sky->isPlaying);
}

TEST_F(SkyEffectTest, NightSkyFadesInWhileItsTimeRunsThenOutAtHalfSpeed) {
    world->BeginSceneBuild();
    auto* night = Effect<SENightSky>("Night", Color{1, 1, 1, 0});
    night->maxOpacity = 0.6f;
    night->fadeSpeed = 1;
    night->lifeTime = 2;
    world->EndSceneBuild();
    Step();
    // The argument is a delay in seconds. The life time counts from the end of the delay, so the
    // effect runs from 0.5 s to 2.5 s.
    night->SetupEffect(0.5f);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(ColorOf(*night).a, 0); // not yet
    StepSeconds(2.0);                      // 1.95 s into its 2 s
    const float held = ColorOf(*night).a;
    // Opacity stops on the first frame that passes the maximum, so it rests up to one step above
    // 0.6: at a fadeSpeed of 1 a step is 1/60, about 0.017.
    EXPECT_GT(held, 0.6f);
    EXPECT_LE(held, 0.6f + 1.0f / 60 + 1e-5f);
    StepSeconds(0.6); // 0.55 s past its life time: fading at 0.5 per second
    EXPECT_NEAR(ColorOf(*night).a, held - 0.5f * 0.55f, 0.02f);
    EXPECT_TRUE(night->isPlaying);
    // 1.75 s past the life time, a fade at 0.5 per second could take off 0.875, more than the 0.62
    // at most that was there. The last step may carry alpha slightly below zero, hence the check
    // for at most 0.
    StepSeconds(1.2);
    EXPECT_LE(ColorOf(*night).a, 0);
    EXPECT_FALSE(night->isPlaying);
}

TEST_F(SkyEffectTest, PyramidTopsGlowAndChargeTheLasers) {
    world->BeginSceneBuild();
    auto* tops = Effect<SEPyramidTops>("Tops", Color{1, 1, 1, 0});
    tops->maxOpacity = 1;
    tops->fadeSpeed = 2;
    tops->lifeTime = 1;
    GameObject* beam = world->CreateObject("Beam");
    auto* laser = beam->AddComponent<PyramidLaserLogic>();
    laser->maxY = 3;
    laser->sizeSpeed = 6;
    tops->laser = laser;
    world->EndSceneBuild();
    Step();
    tops->PlayEffect();
    // No frame has run since PlayEffect, so both the log line and the laser's change to Charging
    // must happen inside the call itself.
    EXPECT_TRUE(Log::Contains("Playing Pyramids"));
    EXPECT_EQ(laser->status, PyramidLaserLogic::Status::Charging);
    // At 2 per second full opacity takes 0.5 s, so after 0.6 s alpha has passed 1 by part of a
    // step and is held there.
    StepSeconds(0.6);
    EXPECT_GT(ColorOf(*tops).a, 1);
    // 3.6 s after the start, with a life time of 1 s, leaves 2.6 s for the fade out.
    StepSeconds(3);
    EXPECT_FALSE(tops->isPlaying);
}

TEST_F(SkyEffectTest, MoonLaserLightsTheMoonThenTheEarthRelayAfterTheirDelays) {
    world->BeginSceneBuild();
    auto* moon = Effect<SENightSky>("MoonLights", Color{1, 1, 1, 0});
    auto* relay = Effect<SENightSky>("EarthRelay", Color{1, 1, 1, 0});
    for (SENightSky* n : {moon, relay}) {
        n->maxOpacity = 1;
        // Long enough to span the check at 2 s: the moon, lit at 0.5 s, would run until 3.5 s.
        n->lifeTime = 3;
    }
    GameObject* o = world->CreateObject("MoonLaser");
    auto* effect = o->AddComponent<MoonLaserEffect>();
    effect->moonLights = moon;
    effect->earthRelay = relay;
    effect->moonLightDelay = 0.5f;
    effect->earthRelayDelay = 1.5f;
    world->EndSceneBuild();
    Step();
    effect->PlayEffect();
    // 1 s lies between the two delays of 0.5 s and 1.5 s, the one stretch in which the moon plays
    // and the relay doesn't.
    StepSeconds(1);
    EXPECT_TRUE(moon->isPlaying);
    EXPECT_FALSE(relay->isPlaying);
    StepSeconds(1);
    EXPECT_TRUE(relay->isPlaying);
}

// A plane of two legs: 1 s flying left and shrinking, then 0.5 s climbing; it rocks within about 5 degrees of
// level and is gone after its last leg.
TEST_F(SkyEffectTest, DistantPlaneLaunchesAfterItsDelayFliesItsLegsAndLeaves) {
    world->BeginSceneBuild();
    GameObject* plane = world->CreateTemplate("Plane");
    plane->AddComponent<SpriteRenderer>();
    auto* flight = plane->AddComponent<PlaneBackgroundEffect>();
    // An action holds a duration, a scale change and a velocity, and both vectors are subtracted:
    // 4 on x flies left, 0.2 shrinks, and -2 on y climbs.
    flight->actions = {{1.0f, {0.2f, 0.2f, 0}, {4, 0, 0}}, {0.5f, {0, 0, 0}, {0, -2, 0}}};
    flight->tiltSpeed = 20;
    GameObject* effectObject = world->CreateObject("PlaneLand");
    effectObject->transform().SetPosition({10, 20, 0});
    GameObject* spawn = world->CreateObject("Spawn", &effectObject->transform());
    spawn->transform().SetLocalPosition({5, 2, 0});
    auto* effect = effectObject->AddComponent<PlaneLandEffect>();
    effect->delay = 0.5f;
    effect->plane = plane;
    effect->spawnPoint = spawn;
    world->EndSceneBuild();
    Step();
    effect->PlayEffect();
    StepSeconds(0.45);
    // The one child is the spawn point itself; the plane is added after it and so becomes child 1.
    EXPECT_EQ(effectObject->transform().childCount(), 1);
    StepSeconds(0.1);
    ASSERT_EQ(effectObject->transform().childCount(), 2);
    Transform& flying = *effectObject->transform().GetChild(1);
    EXPECT_TRUE(flying.gameObject().GetComponent<PlaneBackgroundEffect>());
    const Vec3 start = flying.localPosition();
    float maxTilt = 0;
    // 50 frames are about 0.83 s, which keeps the watch inside the first leg of 1 s. At 4 units a
    // second the plane covers about 3.3, clear of the 2.5 asked for below.
    for (int i = 0; i < 50; ++i) {
        Step();
        // The angle is read as 0 to 360, so a tilt of -3 arrives as 357 and is turned back into -3
        // before its size is taken.
        float z = flying.localEulerAngles().z;
        maxTilt = std::max(maxTilt, std::fabs(z > 180 ? z - 360 : z));
    }
    EXPECT_LT(flying.localPosition().x, start.x - 2.5f); // moving against its velocity
    EXPECT_LT(flying.localScale().x, 1);
    EXPECT_GT(maxTilt, 3);
    EXPECT_LT(maxTilt, 11);
    // The legs end 1.5 s after the launch at 0.5 s, and about 2.6 s have passed by now. The
    // reference flying points to a removed object from here on, so only the parent may be asked.
    StepSeconds(1.2);
    EXPECT_EQ(effectObject->transform().childCount(), 1);
}

// The casts that reach the scenery: the player's in every age but six (the plane starts that one), the AI's
// only against Hades, and the end of a plane's flight only for the player.
TEST_F(SkyEffectTest, OnlyThePlayersCastsAndHadesStartTheAgesEffect) {
    world->BeginSceneBuild();
    GameObject* root = world->CreateObject("Scenery");
    auto* ages = root->AddComponent<AgeBackgroundManager>();
    // Pointers to the manager's own fields, in age order, so that age n is filled and read through
    // index n - 1.
    Ref<GameObject>* slots[] = {&ages->Age1, &ages->Age2, &ages->Age3, &ages->Age4,
                                &ages->Age5, &ages->Age6, &ages->Age7};
    for (int a = 1; a <= 7; ++a) {
        GameObject* age = world->CreateObject("Age" + std::to_string(a), &root->transform());
        auto* effect = age->AddComponent<ChangeSkyColor>(); // any kind: it reports isPlaying
        age->AddComponent<BackgroundSpellEffectHandler>()->effect = effect;
        *slots[a - 1] = age;
    }
    world->EndSceneBuild();
    Step();
    struct Case {
        GlobalVariables::AIOpponent opponent;
        bool isAI;
        int age;
        bool plays;
    };
    using O = GlobalVariables::AIOpponent;
    for (Case c :
         {Case{O::Default, false, 1, true}, Case{O::Default, false, 5, true},
          Case{O::Default, false, 6, false}, Case{O::Default, false, 7, true},
          Case{O::Default, true, 3, false}, Case{O::Hades, true, 3, true}, Case{O::Hades, true, 6, false}}) {
        GlobalVariables::opponent = c.opponent;
        ages->NewAge(c.age);
        auto* sky = slots[c.age - 1]->Get()->GetComponent<ChangeSkyColor>();
        // Cleared by hand because age 3 and age 6 come up twice: a flag left from an earlier case
        // would hide what this cast did.
        sky->isPlaying = false;
        Log::Clear();
        ages->StartSpellBackgroundEffect(c.isAI);
        EXPECT_TRUE(Log::Contains("Trying to start cast for age: " + std::to_string(c.age)));
        EXPECT_EQ(sky->isPlaying, c.plays) << "age " << c.age << " AI " << c.isAI;
        EXPECT_EQ(Log::Contains("AI Can't have background effect"), c.isAI && c.opponent != O::Hades);
    }
    auto* planeSky = ages->Age6->GetComponent<ChangeSkyColor>();
    // With Hades in force an AI cast would pass the opponent rule, so the refusal below comes from
    // StartAge6SpellEffect looking at its own argument.
    GlobalVariables::opponent = O::Hades;
    ages->StartAge6SpellEffect(true);
    EXPECT_FALSE(planeSky->isPlaying);
    ages->StartAge6SpellEffect(false);
    EXPECT_TRUE(planeSky->isPlaying);
}

TEST_F(SkyEffectTest, BackLightningFlashesAtRandomIntervalsAndFades) {
    world->BeginSceneBuild();
    auto* lightning = Effect<BackLightning>("Lightning", Color{1, 1, 1, 0});
    lightning->lightningStrikes = {"scenery/age4/strike_a", "scenery/age4/strike_b"};
    // 0.49 lies between 29 / 60 = 0.483 and 30 / 60 = 0.5, so the first flash falls on frame 30
    // with room for rounding on both sides.
    lightning->swapTime = 0.49f;
    lightning->swapTimeMin = 0.4f;
    lightning->swapTimeMax = 0.8f;
    world->EndSceneBuild();
    Step(30); // the first frame's update included: 0.49 s is up on the 30th
    auto* renderer = lightning->GetComponent<SpriteRenderer>();
    // Exactly 1 on the frame of the flash: fading must not begin before the next frame.
    EXPECT_FLOAT_EQ(renderer->color.a, 1);
    EXPECT_TRUE(renderer->sprite == "scenery/age4/strike_a" || renderer->sprite == "scenery/age4/strike_b");
    // The flash has replaced the starting 0.49 with a new random interval between the two limits.
    EXPECT_GE(lightning->swapTime, 0.4f);
    EXPECT_LE(lightning->swapTime, 0.8f);
    // 6 frames are 0.1 s, less than the shortest interval of 0.4 s, so no second flash can lift
    // the alpha again.
    Step(6);
    EXPECT_NEAR(renderer->color.a, 1 - 3 * 0.1f, 1e-4); // fading at 3 per second
    bool mirrored = false, plain = false;
    // With flashes at most 0.8 s apart, 20 s hold about two dozen, enough to expect the picture
    // both turned by 180 degrees and unturned.
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        const float y = lightning->transform().localEulerAngles().y;
        mirrored = mirrored || std::fabs(y - 180) < 1e-2f;
        plain = plain || std::fabs(y) < 1e-2f;
    }
    EXPECT_TRUE(mirrored);
    EXPECT_TRUE(plain);
}

// With the default average 4 s and range 1 s: the first pair after 3 to 5 s, later pairs every 3 to 4.5 s,
// one drifting left and one right, each removed after its lifetime.
TEST_F(SkyEffectTest, VolcanoEmitsPairsOfPuffsAtItsIntervals) {
    world->BeginSceneBuild();
    GameObject* puff = world->CreateTemplate("Puff");
    puff->AddComponent<SpriteRenderer>();
    auto* particle = puff->AddComponent<VolcanoSmokeParticle>();
    // One picture for each side, so the choice of sprite is fixed and can be checked by name.
    particle->leftSmoke = {"scenery/age1/smoke_l"};
    particle->rightSmoke = {"scenery/age1/smoke_r"};
    particle->sideSpeed = 0.1f;
    particle->upSpeed = 0.2f;
    particle->lifetime = 6;
    GameObject* volcano = world->CreateObject("Volcano");
    GameObject* left = world->CreateObject("Left", &volcano->transform());
    left->transform().SetLocalPosition({-1, 0, 0});
    GameObject* right = world->CreateObject("Right", &volcano->transform());
    right->transform().SetLocalPosition({1, 0, 0});
    auto* emitter = volcano->AddComponent<VolcanoSmokeEmitter>();
    emitter->smoke = particle;
    emitter->leftSpawn = left;
    emitter->rightSpawn = right;
    GameObject* cameraObject = world->CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->orthographicSize = 16;
    world->EndSceneBuild();
    // The first interval is already drawn when the build ends, before any frame has run.
    EXPECT_GE(emitter->emissionTime, 3);
    EXPECT_LE(emitter->emissionTime, 5);
    auto puffs = [&] { return world->FindObjectsOfType<VolcanoSmokeParticle>(); };
    std::vector<double> emissions;
    size_t seen = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        Step();
        std::vector<VolcanoSmokeParticle*> now = puffs();
        if (now.size() > seen) {
            ASSERT_EQ(now.size() - seen, 2u); // a pair at once
            emissions.push_back(Time::GameTime());
            // The checks rely on the search listing the newest puffs last, with the left one
            // created before the right one.
            VolcanoSmokeParticle* a = now[now.size() - 2];
            VolcanoSmokeParticle* b = now[now.size() - 1];
            EXPECT_EQ(a->side, VolcanoSmokeParticle::Side::Left);
            EXPECT_FLOAT_EQ(a->sideSpeed, -0.1f * 16); // scaled by the camera's height, leftwards
            EXPECT_EQ(b->side, VolcanoSmokeParticle::Side::Right);
            EXPECT_FLOAT_EQ(b->sideSpeed, 0.1f * 16);
            EXPECT_EQ(a->GetComponent<SpriteRenderer>()->sprite, "scenery/age1/smoke_l");
        }
        // The count is stored when it falls too. If it kept its highest value, a pair that follows
        // the removal of an older one would not be noticed.
        seen = now.size();
    }
    // Even the slowest run gives enough: emissions at 5, 9.5, 14, 18.5 and 23 s already make five
    // within the 30 s.
    ASSERT_GE(emissions.size(), 5u);
    // The margin of 0.02 s is a little more than one frame, since an emission can only fall on a
    // frame.
    EXPECT_GE(emissions[0], 3 - 0.02);
    EXPECT_LE(emissions[0], 5 + 0.02);
    for (size_t i = 1; i < emissions.size(); ++i) {
        EXPECT_GE(emissions[i] - emissions[i - 1], 3 - 0.02);
        EXPECT_LE(emissions[i] - emissions[i - 1], 4.5 + 0.02);
    }
    EXPECT_LE(seen, 4u); // puffs of 6 s: at most two pairs alive at once
}

TEST_F(SkyEffectTest, PrewarmedVolcanoStartsWithAgedPuffs) {
    world->BeginSceneBuild();
    GameObject* puff = world->CreateTemplate("Puff");
    puff->AddComponent<SpriteRenderer>();
    auto* particle = puff->AddComponent<VolcanoSmokeParticle>();
    particle->upSpeed = 1;
    particle->sortingLayerChangeTime = 4;
    GameObject* volcano = world->CreateObject("Volcano");
    auto* emitter = volcano->AddComponent<VolcanoSmokeEmitter>();
    emitter->smoke = particle;
    emitter->leftSpawn = volcano;
    emitter->rightSpawn = volcano;
    emitter->prewarm = true;
    emitter->prewarmAmount = 3;
    world->EndSceneBuild();
    // No Step comes before this, so the puffs and their ages come from the scene build alone.
    // Three prewarmed pairs make six puffs: indices 0 and 1 are the first pair, 4 and 5 the last
    // and oldest.
    std::vector<VolcanoSmokeParticle*> puffs = world->FindObjectsOfType<VolcanoSmokeParticle>();
    ASSERT_EQ(puffs.size(), 6u);
    EXPECT_NEAR(puffs[0]->elapsedTime, 1, 0.02); // the first pair has lived a second
    EXPECT_GT(puffs[4]->elapsedTime, puffs[2]->elapsedTime);
    // Prewarming has to move a puff as well as age it: the older one has risen further.
    EXPECT_GT(puffs[4]->transform().localPosition().y, puffs[0]->transform().localPosition().y);
}

// A degree per frame about the axis through the world origin and its own position: a smoke picture set back
// along the depth axis spins in the picture plane and stays where it is.
TEST_F(SkyEffectTest, VolcanoSmokeTurnsADegreeAFrameAboutItsOwnAxis) {
    GameObject* smoke = world->CreateObject("Smoke");
    smoke->transform().SetLocalPosition({0, 0, 5});
    smoke->AddComponent<VolcanoSmoke>();
    Step(90);
    EXPECT_NEAR(smoke->transform().localEulerAngles().z, 90, 1e-2);
    EXPECT_NEAR(Vec3::Distance(smoke->transform().localPosition(), {0, 0, 5}), 0, 1e-4);
}

TEST_F(SkyEffectTest, FireShowsOnlyOnInsane) {
    for (auto difficulty : {GlobalVariables::Difficulty::Hard, GlobalVariables::Difficulty::Insane}) {
        // The framework has already called SetUp once, and it calls TearDown after the body.
        // Tearing down first keeps the calls paired and gives each difficulty a fresh world.
        TearDown();
        SetUp();
        // Set after SetUp and before the build, so that the switch finds it in force from its
        // creation on.
        GlobalVariables::SetDifficulty(difficulty);
        world->BeginSceneBuild();
        GameObject* fire = world->CreateObject("Fire");
        // Starting inactive makes Insane prove that the switch turns the fire on, while on Hard it
        // must stay off. The switch sits on an active object of its own.
        fire->SetActive(false);
        world->CreateObject("FireSwitch")->AddComponent<DifficultyFire>()->fire = fire;
        world->EndSceneBuild();
        Step();
        EXPECT_EQ(fire->activeSelf(), difficulty == GlobalVariables::Difficulty::Insane);
    }
}

} // namespace
} // namespace tf::game::testing
