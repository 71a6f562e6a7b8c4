#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneryFixture.h"
#include "engine/core/Gamepad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {
namespace {

using State = CameraManager::AutoScrollingState;

class CameraManagerTest : public SceneryFixture {
protected:
    // Builds and starts the camera on a screen of the given size.
    void StartCamera(int width, int height, int centerFudge = 0, int shrinkFudge = 0) {
        Screen::SetSize({width, height});
        BuildCamera(centerFudge, shrinkFudge);
        Step();
    }
    float Position() const { return cameras->ScrollPosition(); }
    // An army for `team` with units standing at the given x.
    void GiveArmy(Team* team, std::initializer_list<float> xs) {
        auto* army = world->CreateObject(team->gameObject().name + "Army")->AddComponent<Army>();
        team->army = army;
        for (float x : xs) {
            GameObject* o = world->CreateObject("Unit");
            o->transform().SetPosition({x, 0, 0});
            army->units.push_back(o->AddComponent<Unit>());
        }
    }
    float PositionShowing(float worldX) const {
        return std::clamp((worldX - cameras->gamespaceCenter) / cameras->gameSpaceScrollableWidth + 0.5f,
                          0.0f, 1.0f);
    }
};

TEST_F(CameraManagerTest, FollowingTheFrontGlidesToWhereTheArmiesMeetUntilThePlayerScrolls) {
    StartCamera(1920, 1080);
    GiveArmy(player, {-40, -10, -25});
    GameObject* aiObject = world->CreateObject("AI");
    Team* ai = aiObject->AddComponent<Team>();
    game->AI = ai;
    GiveArmy(ai, {30, 10, 50});
    float front = 0;
    ASSERT_TRUE(cameras->FrontX(front));
    EXPECT_FLOAT_EQ(front, 0.0f); // halfway between the player's foremost (-10) and the AI's (10)

    cameras->SetFollowFront(true);
    StepSeconds(3);
    EXPECT_NEAR(Position(), PositionShowing(0), 2e-3);
    EXPECT_TRUE(cameras->followFront);
    // The player's own scroll ends the follow, and the camera stays where the player put it.
    cameras->didScroll({0.1f, 0});
    StepSeconds(1);
    EXPECT_FALSE(cameras->followFront);
    EXPECT_FLOAT_EQ(Position(), 0.1f);
}

TEST_F(CameraManagerTest, AFallenBaseIsShownOnTheRealClockWhileTheMatchClockStands) {
    StartCamera(1920, 1080);
    cameras->SetFollowFront(true);
    Time::SetTimeScale(0); // the match clock has wound down after the fall
    cameras->ShowFallenBase(true);
    EXPECT_FALSE(cameras->followFront);
    StepSeconds(1);
    EXPECT_NEAR(Position(), cameras->showcaseSpeed, 0.02);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Position(), 1.0f);
    cameras->ShowFallenBase(false); // a defeat turns back to the player's base
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    Time::SetTimeScale(1);
}

TEST_F(CameraManagerTest, ScrollPositionSpansThePictureEdgeToEdgeAtEachAspect) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1920, 1080}, Case{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        StartCamera(c.width, c.height);
        const float halfWidth = 16.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), 16); // half of the 32-unit picture
        EXPECT_FLOAT_EQ(CameraY(), kPictureY);
        EXPECT_FLOAT_EQ(camera->transform().position().z, -1);
        // At 0 the view's left edge is on the picture's, at 1 its right edge; 0.5 is the picture's centre.
        EXPECT_NEAR(CameraX() - halfWidth, -kPictureWidth / 2, 1e-3);
        cameras->didScroll({1, 0});
        EXPECT_NEAR(CameraX() + halfWidth, kPictureWidth / 2, 1e-3);
        cameras->didScroll({0.5f, 0.3f}); // only x counts
        EXPECT_NEAR(CameraX(), 0, 1e-4);
        EXPECT_FLOAT_EQ(CameraY(), kPictureY);
    }
}

TEST_F(CameraManagerTest, FudgesShiftTheCentreAndShrinkTheTravel) {
    StartCamera(1920, 1080, /*centerFudge=*/1, /*shrinkFudge=*/50);
    const float travel = kPictureWidth - 2 * 16 * 16.0f / 9.0f - 50;
    EXPECT_NEAR(cameras->gameSpaceScrollableWidth, travel, 1e-3);
    EXPECT_FLOAT_EQ(cameras->gamespaceCenter, 1);
    for (float p : {0.0f, 0.25f, 1.0f}) {
        cameras->didScroll({p, 0});
        EXPECT_NEAR(CameraX(), 1 + (p - 0.5f) * travel, 1e-3) << p;
    }
}

TEST_F(CameraManagerTest, TurretMenuPositionShowsTheFourthTowerBlockWithTheMenu) {
    StartCamera(1920, 1080);
    const float travel = kPictureWidth - 2 * 16 * 16.0f / 9.0f;
    const float leftEnd = -travel / 2;
    EXPECT_NEAR(cameras->turretMenuPosition, (kTowerX - 1 + 480.0f / 20 - leftEnd) / travel, 1e-4);
    EXPECT_FLOAT_EQ(Position(), 0);
}

TEST_F(CameraManagerTest, AutomaticScrollsRunAtTheirSpeedAndEndOnTheTarget) {
    StartCamera(1920, 1080);
    cameras->ScrollToEnemyBase(0.5f);
    EXPECT_EQ(cameras->autoScrollingState, State::ScrollingRight);
    StepSeconds(1);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(Position()), 1e-4); // the camera follows every step
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Position(), 1);
    EXPECT_EQ(cameras->autoScrollingState, State::Idle);

    // Back to the tower: faster the further away it starts.
    cameras->ResetToPlayerBase();
    EXPECT_EQ(cameras->autoScrollingState, State::ScrollingLeft);
    EXPECT_NEAR(cameras->distanceAwaySpeed, 3 + (1 - cameras->turretMenuPosition) * 5, 1e-4);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Position(), cameras->turretMenuPosition);
    EXPECT_EQ(cameras->autoScrollingState, State::Idle);

    cameras->ScrollToPlayerStartBase(1.3f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Position(), 0);

    // A world x, shown just right of the screen's left edge; points outside the range go to its ends.
    const float travel = cameras->gameSpaceScrollableWidth;
    cameras->ScrollToSetPoint(2, 10);
    EXPECT_NEAR(cameras->scrollToPosition, (10 - 1 + travel / 2) / travel, 1e-4);
    cameras->ScrollToSetPoint(2, -70);
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, 0);
    cameras->ScrollToSetPoint(2, 500);
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Position(), 1);
    EXPECT_EQ(cameras->autoScrollingState, State::Idle);
}

TEST_F(CameraManagerTest, AutomaticScrollsFollowTheWorldSpeedAndHaltWhilePaused) {
    StartCamera(1920, 1080);
    Time::SetTimeScale(2);
    cameras->ScrollToEnemyBase(0.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);

    GlobalVariables::ToggleGamePause(true);
    StepSeconds(1);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    EXPECT_EQ(cameras->autoScrollingState, State::ScrollingRight);
}

TEST_F(CameraManagerTest, DeveloperKeyShakesAndScrollsBackEvenWhilePaused) {
    StartCamera(1920, 1080);
    cameras->didScroll({1, 0});
    cameras->ScrollToEnemyBase(5);
    StepSeconds(0.5);
    GlobalVariables::ToggleGamePause(true);
    GameSettings::Instance()->isDevMode = true; // a developer key
    Input::KeyDown(KeyCode::Z);
    Step();
    Input::KeyUp(KeyCode::Z);
    EXPECT_EQ(cameras->autoScrollingState, State::ScrollingLeft);
    EXPECT_FLOAT_EQ(cameras->scrollToPosition, cameras->turretMenuPosition);
    bool shook = false;
    for (int i = 0; i < 10; ++i) {
        Step();
        shook = shook || std::fabs(CameraY() - kPictureY) > 1e-4f;
    }
    EXPECT_TRUE(shook);
    EXPECT_FLOAT_EQ(Position(), 1); // the scroll back waits for the game to go on
}

// A heavy unit's step shakes the camera just as the player pauses (or the match's clock winds down to its
// stop): the shake ends on the real clock and the paused picture stands still.
TEST_F(CameraManagerTest, AShakeRunningWhenTheGamePausesEndsAndThePictureStandsStill) {
    StartCamera(1920, 1080);
    struct Case {
        bool paused;
        float timeScale; // 0 paused; 0.01 the clock winding down after a base fell
    };
    for (const Case c : {Case{true, 0.0f}, Case{false, 0.01f}}) {
        cameras->StartRoutine(cameras->Shake(0.3f, 0.18f));
        Step(3);
        if (c.paused) GlobalVariables::ToggleGamePause(true);
        Time::SetTimeScale(c.timeScale);
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(CameraY(), kPictureY) << c.timeScale;
        bool moved = false;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            moved = moved || CameraY() != kPictureY;
        }
        EXPECT_FALSE(moved) << c.timeScale;
        if (c.paused) GlobalVariables::ToggleGamePause(false);
        Time::SetTimeScale(1);
    }
}

TEST_F(CameraManagerTest, LockedCameraIgnoresDragsButFollowsAnAutomaticScroll) {
    StartCamera(1920, 1080);
    cameras->LockCamera();
    const float start = CameraX();
    cameras->didScroll({0.7f, 0});
    EXPECT_FLOAT_EQ(CameraX(), start);
    cameras->ScrollToEnemyBase(2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Position(), 1);
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(1), 1e-4); // the last step landed too
    EXPECT_TRUE(cameras->cameraLocked);
    cameras->UnlockCamera();
    cameras->didScroll({0.5f, 0});
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(0.5f), 1e-4);
}

// The gamepad pans at padScrollSpeed on the real clock (the world speed does not hurry it), stops at the
// field's ends, and leaves a locked camera alone.
TEST_F(CameraManagerTest, GamepadPansTheFieldUnlessLocked) {
    StartCamera(1920, 1080);
    cameras->didScroll({0.2f, 0});
    cameras->padScrollSpeed = 0.5f;
    Time::SetTimeScale(2);
    Gamepad::SetAxis(PadAxis::RightX, 1.f);
    StepSeconds(0.5);
    EXPECT_NEAR(Position(), 0.45f, 0.02f);
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(Position()), 1e-4);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Position(), 1); // held at the enemy's end
    Gamepad::SetAxis(PadAxis::RightX, 0.f);
    Gamepad::ButtonDown(PadButton::LeftShoulder); // the shoulder buttons pan at full speed
    StepSeconds(1);
    EXPECT_NEAR(Position(), 0.5f, 0.02f);
    cameras->LockCamera();
    StepSeconds(0.5);
    EXPECT_NEAR(Position(), 0.5f, 0.02f);
    Gamepad::Reset();
}

TEST_F(CameraManagerTest, TouchingTheBackgroundStopsAnAutomaticScrollWhereItIs) {
    StartCamera(1920, 1080);
    cameras->ScrollToEnemyBase(0.5f);
    StepSeconds(0.5);
    cameras->DidTouchBackground();
    const float stopped = Position();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Position(), stopped);
    EXPECT_NEAR(stopped, 0.25f, 1e-3);
}

TEST_F(CameraManagerTest, AResizedWindowRefitsAndKeepsTheScrollPosition) {
    StartCamera(1920, 1080);
    cameras->didScroll({1, 0});
    Screen::SetSize({2520, 1080});
    Step();
    EXPECT_NEAR(CameraX() + 16.0f * 2520 / 1080, kPictureWidth / 2, 1e-3);
}

// A portrait window fitted by height alone would show 18 of the field's 150 units. The view keeps at least
// minVisibleWidth, grows taller than the picture and keeps the picture's bottom (the ground) on the screen's
// bottom edge, and the sky grows with it; the scroll still spans the picture edge to edge. Wide screens keep
// the height fit.
TEST_F(CameraManagerTest, ANarrowScreenShowsAtLeastTheMinimumWidthWithTheGroundAtTheBottom) {
    struct Case {
        int width, height;
        float halfHeight; // expected
    };
    const float minWidth = 40;
    for (Case c :
         {Case{640, 1136, minWidth / 2 * 1136 / 640}, Case{1000, 1000, minWidth / 2}, Case{1920, 1080, 16}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        Screen::SetSize({c.width, c.height});
        BuildCamera();
        cameras->minVisibleWidth = minWidth;
        GameObject* sky = world->CreateObject("Sky", &camera->transform());
        sky->transform().SetLocalScale({180, 4, 1});
        cameras->viewBackdrops = {sky};
        Step();
        EXPECT_NEAR(camera->OrthographicSize(), c.halfHeight, 1e-3);
        const float taller = c.halfHeight / 16; // the sky grows with the view
        EXPECT_NEAR(sky->transform().localScale().x, 180 * taller, 1e-3);
        EXPECT_NEAR(sky->transform().localScale().y, 4 * taller, 1e-3);
        EXPECT_GE(2 * camera->HalfWidth(), minWidth - 1e-3f);
        EXPECT_NEAR(CameraY() - c.halfHeight, kPictureY - kPictureHeight / 2, 1e-3);
        EXPECT_NEAR(CameraX() - camera->HalfWidth(), -kPictureWidth / 2, 1e-3);
        cameras->didScroll({1, 0});
        EXPECT_NEAR(CameraX() + camera->HalfWidth(), kPictureWidth / 2, 1e-3);
    }
    // Turning the window to landscape fits the height again, at the picture's centre.
    Screen::SetSize({640, 1136});
    Step();
    ASSERT_GT(camera->OrthographicSize(), 16.5f);
    Screen::SetSize({1920, 1080});
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 16);
    EXPECT_NEAR(CameraY(), kPictureY, 1e-3);
    EXPECT_EQ(cameras->viewBackdrops[0]->transform().localScale(), (Vec3{180, 4, 1})); // its own size again
    EXPECT_NEAR(CameraX() + camera->HalfWidth(), kPictureWidth / 2, 1e-3); // still at the right end
}

// The shake: full strength for the first three quarters, fading to none at the end, vertical only, and the
// camera back at its starting height. Overlapping shakes (a team's heavy footsteps) return to the same rest.
TEST_F(CameraManagerTest, ShakeKeepsStrengthThenFadesAndReturnsToTheStartingHeight) {
    StartCamera(1920, 1080);
    cameras->didScroll({0.5f, 0});
    const float x = CameraX();
    const float duration = 0.5f, magnitude = 0.2f;
    Random match = world->random(); // the match's generator as it stands
    cameras->StartRoutine(cameras->Shake(duration, magnitude));
    float strongest = 0;
    int frame = 0;
    for (; frame < 40; ++frame) {
        const float elapsed = static_cast<float>(frame + 1) / 60;
        const float offset = std::fabs(CameraY() - kPictureY);
        const float damping = Clamp(elapsed / duration * 4 - 3, 0, 1);
        if (elapsed < duration - 1e-4f) {
            EXPECT_LE(offset, magnitude * (1 - damping) + 1e-5f) << frame;
        }
        if (elapsed <= 0.375f) strongest = std::max(strongest, offset);
        EXPECT_FLOAT_EQ(CameraX(), x);
        Step();
    }
    EXPECT_GT(strongest, magnitude * 0.6f);
    EXPECT_FLOAT_EQ(CameraY(), kPictureY);
    EXPECT_EQ(world->random().NextU32(), match.NextU32()); // a shake never draws from the match's numbers

    cameras->StartRoutine(cameras->Shake(0.5f, 0.3f));
    Step(10);
    player->ShakeScreen(0.3f, 0.3f); // the team asks; the match presentation runs the camera's shake
    bool shaking = false;
    for (int i = 0; i < 5; ++i) {
        Step();
        shaking = shaking || std::fabs(CameraY() - kPictureY) > 1e-4f;
    }
    EXPECT_TRUE(shaking);
    Step(60);
    EXPECT_FLOAT_EQ(CameraY(), kPictureY);
}

// The HUD's battlefield overlay drives the camera: a drag scrolls it, a press stops an automatic scroll.
TEST_F(CameraManagerTest, TheBattlefieldOverlayDrivesTheCamera) {
    Screen::SetSize({1920, 1080});
    world->BeginSceneBuild();
    world->CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    GameObject* overlayObject = world->CreateObject("BattlefieldOverlay", &canvasObject->transform());
    auto* viewport = overlayObject->AddComponent<RectTransform>();
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    viewport->SetSizeDelta({0, 0});
    auto* image = overlayObject->AddComponent<Image>();
    image->color = Color::Clear();
    auto* overlay = overlayObject->AddComponent<ScrollRectOverlay>();
    GameObject* contentObject = world->CreateObject("Battlefield", &overlayObject->transform());
    auto* content = contentObject->AddComponent<RectTransform>();
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->SetSizeDelta({3000, 0});
    overlay->content = content;
    world->EndSceneBuild();
    canvas->UpdateRoot();
    BuildCamera();
    match->scrollRectOverlay = overlay; // as the match presentation finds it in the HUD
    Step();
    ASSERT_EQ(cameras->scrollRect.Get(), overlay);

    const Vec2 from{1200, 500}, to{600, 500};
    Input::PointerMove(from);
    Step();
    Input::PointerDown(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        Input::PointerMove(from + (to - from) * (static_cast<float>(i) / 4));
        Step();
    }
    Input::PointerUp(to);
    Step();
    EXPECT_GT(overlay->NormalizedPosition(), 0.2f);
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(overlay->NormalizedPosition()), 1e-3);

    cameras->ScrollToEnemyBase(0.5f);
    Step(6);
    Input::PointerDown(from);
    Step();
    Input::PointerUp(from);
    Step();
    EXPECT_EQ(cameras->autoScrollingState, State::Idle);
}

TEST_F(CameraManagerTest, ALockedCameraPutsADraggedOverlayBackAndScrollsOnFromWhereItStands) {
    Screen::SetSize({1920, 1080});
    world->BeginSceneBuild();
    world->CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    GameObject* overlayObject = world->CreateObject("BattlefieldOverlay", &canvasObject->transform());
    auto* viewport = overlayObject->AddComponent<RectTransform>();
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    viewport->SetSizeDelta({0, 0});
    overlayObject->AddComponent<Image>()->color = Color::Clear();
    auto* overlay = overlayObject->AddComponent<ScrollRectOverlay>();
    auto* content =
        world->CreateObject("Battlefield", &overlayObject->transform())->AddComponent<RectTransform>();
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->SetSizeDelta({3000, 0});
    overlay->content = content;
    world->EndSceneBuild();
    canvas->UpdateRoot();
    BuildCamera();
    match->scrollRectOverlay = overlay;
    Step();
    overlay->SetNormalizedPosition(0.3f);
    Step();
    cameras->LockCamera();
    const float start = CameraX();

    const Vec2 from{1200, 500}, to{400, 500};
    Input::PointerMove(from);
    Step();
    Input::PointerDown(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        Input::PointerMove(from + (to - from) * (static_cast<float>(i) / 4));
        Step();
    }
    Input::PointerUp(to);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraX(), start);
    EXPECT_NEAR(overlay->NormalizedPosition(), 0.3f, 1e-3); // the view shows what the camera shows

    cameras->ScrollToEnemyBase(1);
    Step(6);
    EXPECT_NEAR(overlay->NormalizedPosition(), 0.3f + 6.0f / 60, 1e-3); // from 0.3, not from the drag's end
    EXPECT_NEAR(CameraX(), cameras->CameraXAt(overlay->NormalizedPosition()), 1e-3);
}

} // namespace
} // namespace tf::game::testing
