#pragma once
// CameraManager: the battle camera (on the camera's object). The battlefield scroll view's position, 0 at the
// player's base and 1 at the enemy's, is the single source of the camera's position: every change of it
// moves the camera sideways (and the parallax scenery with it). The camera is fitted to the height of the
// battlefield picture; automatic scrolls move the scroll view towards a set point at a chosen speed on the
// game clock; the camera can be locked against the player's own scrolling; heavy impacts shake it vertically.
//
// The fit is taken again whenever the screen's aspect changes (a resized window), keeping the scroll
// position. On a narrow screen (a portrait window) fitting the height would show only a sliver of the
// field: the view is then widened to `minVisibleWidth` (taller than the picture, the picture's bottom kept on
// the screen's bottom edge) and the `viewBackdrops` (the sky) grow with it. A gamepad pans the field with the
// right stick, the triggers or the shoulder buttons while no automatic scroll runs.
//
// Following the front (`followFront`, the HUD's follow button): the camera glides towards where the two
// armies meet (the foremost unit of each side; one side's front when the other has none). Any scroll of the
// player's own (a drag, the wheel) ends it. When a base falls the camera turns to it on the real clock
// (`ShowFallenBase`), since the match clock winds down to a stop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Camera;
class ScrollRect;
} // namespace tf

namespace tf::game {

class GameManager;
class ParallaxWorld;
class ScrollRectOverlay;

class CameraManager : public Component {
    TF_COMPONENT(CameraManager, Component)
public:
    enum class AutoScrollingState : int { ScrollingLeft = 0, ScrollingRight = 1, Idle = 2 };

    Ref<GameManager> gameManager;
    Ref<GameObject> gameSpace; // the battlefield picture; its sprite bounds are the playing field
    // The battlefield scroll view; the match controller's overlay (in the HUD) when unset.
    Ref<ScrollRect> scrollRect;
    Ref<ScrollRectOverlay> scrollRectOverlay; // the scroll view's touch overlay; scrollRect's when unset
    Ref<ParallaxWorld> parallax;
    int scrollableCenterOffsetFudge = 1; // world units added to the picture's centre x
    int scrollableWidthShrinkFudge = 50; // world units taken off the scrollable width
    float autoScrollSpeed = 3;           // base speed of the scroll back to the player's tower
    float padScrollSpeed = 0.6f;         // gamepad panning, scroll position per second at full stick
    float distanceAwaySpeed = 0;         // speed of the running automatic scroll, scroll position per second
    float turretMenuPosition = 0;        // scroll position that shows the player's tower with the turret menu
    float scrollToPosition = 0;          // target of the running automatic scroll
    float turretMenuWidth = 480;         // interface units
    float aspectDifference = 0;          // not read
    float gameSpaceScrollableWidth = 0;  // world width the camera centre travels over
    float gamespaceCenter = 0;           // world x of the camera centre at scroll position 0.5
    bool cameraLocked = false;           // the player's own scrolling is ignored
    AutoScrollingState autoScrollingState = AutoScrollingState::Idle;
    Vec3 previousPosition; // camera position after the last scroll, for the parallax step
    // Size (world units) of the battlefield picture when its sprite cannot be measured (no sprite library,
    // as in headless runs). Keep it equal to the picture's drawn size.
    Vec2 gameSpaceSize;
    // Least world width the view shows (0: none). The height fit wins on wider screens.
    float minVisibleWidth = 0;
    // Pictures that fill the view (the sky: children of the camera, centred on it, sized for a view as high
    // as the battlefield picture): scaled by how much taller than the picture the view is.
    std::vector<Ref<GameObject>> viewBackdrops;
    bool followFront = false;
    float followSharpness = 2.5f; // share of the way to the front covered per second, as 1 - e^(-k t)
    float showcaseSpeed = 0.6f;   // scroll position per real second of the turn to a fallen base

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<CameraManager>& t);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The scroll view reports a change of its position (x is used).
    void didScroll(Vec2 scrollPosition);
    // A routine that shakes the camera vertically for `duration` seconds of the match clock (of the real
    // clock while that one runs slower or stands: a pause never holds a shake); the caller runs it.
    Routine Shake(float duration, float magnitude);
    void ResetToPlayerBase();
    void ScrollToPlayerStartBase(float speed);
    // Scrolls to the position that shows world x `newPosition`.
    void ScrollToSetPoint(float speed, float newPosition);
    void ScrollToEnemyBase(float speed);
    void DidTouchBackground();
    void SetFollowFront(bool on);
    // Scrolls (real time, whatever the match clock) to the enemy's base or the player's.
    void ShowFallenBase(bool enemyBase);
    // World x of the front: where the foremost units of the two sides meet; false without units.
    bool FrontX(float& x) const;
    void LockCamera() { cameraLocked = true; }
    void UnlockCamera() { cameraLocked = false; }

    // The scroll view's position (this manager's own when there is no scroll view).
    float ScrollPosition() const;
    // The camera x that a scroll position shows.
    float CameraXAt(float scrollPosition) const;
    // The scroll position that shows world x `worldX` at the left part of the screen (ScrollToSetPoint's
    // target), at least 0.
    float PositionShowing(float worldX) const;
    Camera* TheCamera() const;

private:
    friend struct ShakeGuard;
    // Fits the camera's size to the picture and the screen and places it at the fitted height.
    bool Fit();
    // turretMenuPosition from the player's fourth tower block; false while the tower has fewer blocks.
    bool UpdateTurretMenuPosition();
    void SetScrollPosition(float position);
    void MoveCamera(float scrollPosition);
    void PanWithGamepad();
    void StartAutoScroll(float target, float speed);
    void FollowFront();
    ScrollRectOverlay* Overlay() const;

    float ownPosition_ = 0;  // the position when no scroll view exists
    float fittedAspect_ = 0; // 0: not fitted
    int activeShakes_ = 0;   // shakes running now; the first one's starting height is the rest height
    float shakeRestY_ = 0;
    bool turretMenuKnown_ = false;
    bool restoringLockedView_ = false; // putting the scroll view back under a locked camera
    std::vector<Vec3> backdropScales_; // the viewBackdrops' own scales, taken at the first fit
    float followSetPosition_ = -1;     // the position the follow last set (-1: none yet)
    bool showcasing_ = false;
    float showcaseTarget_ = 0;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::CameraManager::AutoScrollingState, {"ScrollingLeft", 0}, {"ScrollingRight", 1},
              {"Idle", 2})
