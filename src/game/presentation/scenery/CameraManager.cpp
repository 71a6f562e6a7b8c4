#include "game/presentation/scenery/CameraManager.h"

#include "engine/core/Gamepad.h"
#include "game/rules/core/GameSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/scenery/ParallaxWorld.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(CameraManager)

namespace {
constexpr float kUiUnitsPerWorldUnit = 20;  // on a 16:9 screen
constexpr int kTurretMenuTower = 3;         // the fourth tower block
constexpr float kTowerMargin = 1;           // world units left of the tower
constexpr float kResetSpeedPerDistance = 5; // extra speed of the scroll back per scroll unit away
constexpr float kDevShakeDuration = 0.5f, kDevShakeMagnitude = 0.18f;
constexpr float kCameraDepth = -1; // the camera sits in front of the picture
constexpr float kAspectTolerance = 1e-4f;
constexpr float kCameraLockedViewTolerance = 1e-4f; // scroll positions
constexpr float kFollowMovedTolerance = 1e-3f;      // scroll positions: more than rounding, less than a drag
} // namespace

// Counts a running shake on its camera manager for as long as the routine lives (also when its owner stops it
// early), so overlapping shakes share one rest height.
struct ShakeGuard {
    Ref<CameraManager> manager;
    explicit ShakeGuard(CameraManager& m) : manager(&m) { ++m.activeShakes_; }
    ~ShakeGuard() {
        if (CameraManager* m = manager.Get()) --m->activeShakes_;
    }
    ShakeGuard(const ShakeGuard&) = delete;
    ShakeGuard& operator=(const ShakeGuard&) = delete;
};

void CameraManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("gameManager", gameManager);
    v("gameSpace", gameSpace);
    v("scrollRect", scrollRect);
    v("scrollRectOverlay", scrollRectOverlay);
    v("parallax", parallax);
    v("scrollableCenterOffsetFudge", scrollableCenterOffsetFudge, ranges::kOffset);
    v("scrollableWidthShrinkFudge", scrollableWidthShrinkFudge, ranges::kOffset);
    v("autoScrollSpeed", autoScrollSpeed, ranges::kSpeed);
    v("padScrollSpeed", padScrollSpeed);
    v("distanceAwaySpeed", distanceAwaySpeed);
    v("turretMenuPosition", turretMenuPosition);
    v("scrollToPosition", scrollToPosition);
    v("turretMenuWidth", turretMenuWidth, ranges::kExtent);
    v("aspectDifference", aspectDifference);
    v("gameSpaceScrollableWidth", gameSpaceScrollableWidth);
    v("gamespaceCenter", gamespaceCenter);
    v("cameraLocked", cameraLocked);
    v("autoScrollingState", autoScrollingState);
    v("previousPosition", previousPosition);
    v("gameSpaceSize", gameSpaceSize, ranges::kPositiveExtent);
    v("minVisibleWidth", minVisibleWidth, ranges::kPositiveExtent);
    v("viewBackdrops", viewBackdrops);
}

void CameraManager::DeclareOperations(OpTable<CameraManager>& t) {
    t.Add("didScroll", [](CameraManager& c, const OpArg& a) { c.didScroll({a.AsFloat(), 0}); });
    t.Add("ResetToPlayerBase", &CameraManager::ResetToPlayerBase);
    t.Add("ScrollToPlayerStartBase", &CameraManager::ScrollToPlayerStartBase);
    t.Add("ScrollToEnemyBase", &CameraManager::ScrollToEnemyBase);
    t.Add("DidTouchBackground", &CameraManager::DidTouchBackground);
    t.Add("LockCamera", &CameraManager::LockCamera);
    t.Add("SetFollowFront", [](CameraManager& c, const OpArg& a) { c.SetFollowFront(a.AsBool()); });
    t.Add("UnlockCamera", &CameraManager::UnlockCamera);
}

Camera* CameraManager::TheCamera() const {
    if (Camera* own = GetComponent<Camera>()) return own;
    return Camera::Main();
}

ScrollRectOverlay* CameraManager::Overlay() const {
    if (ScrollRectOverlay* o = scrollRectOverlay.Get()) return o;
    return dynamic_cast<ScrollRectOverlay*>(scrollRect.Get());
}

void CameraManager::Start() {
    if (!gameManager) gameManager = world()->FindObjectOfType<GameManager>();
    if (!scrollRect)
        if (MatchPresentation* match = MatchPresentation::Of(gameManager.Get()))
            scrollRect = match->scrollRectOverlay.Get();
    if (!scrollRectOverlay) scrollRectOverlay = dynamic_cast<ScrollRectOverlay*>(scrollRect.Get());
    if (ScrollRectOverlay* overlay = Overlay())
        overlay->didTouchScrollRectOverlay.Add(this, [this] { DidTouchBackground(); });
    if (ScrollRect* view = scrollRect.Get())
        view->valueChanged.Add(this, [this](float position) { didScroll({position, 0}); });
    // The fall of a base is shown: the camera turns to the enemy's base on a victory, to ours on a defeat.
    if (GameManager* gm = gameManager.Get())
        for (Team* team : {gm->player.Get(), gm->AI.Get()})
            if (DoorUnit* base = team ? team->spawnBase.Get() : nullptr)
                base->didDie.Add(this,
                                 [this](DoorUnit* fallen) { ShowFallenBase(fallen && fallen->isAI()); });

    if (!Fit()) return;
    Camera* camera = TheCamera();
    const Vec3 picture = gameSpace->transform().position();
    const float halfWidth = camera->HalfWidth();
    const float width = gameSpaceSize.x;
    Vec3 p = picture + Vec3(halfWidth - width * 0.5f, 0, kCameraDepth);
    p.y = camera->transform().position().y; // as Fit placed it
    camera->transform().SetPosition(p);
    previousPosition = camera->transform().position();
    SetScrollPosition(0);
    MoveCamera(ScrollPosition()); // also when the scroll view was at 0 already (no change reported)

    // The player's tower may be put up after the camera starts; then the position is taken on first use.
    UpdateTurretMenuPosition();
}

bool CameraManager::UpdateTurretMenuPosition() {
    const Team* player = gameManager ? gameManager->player.Get() : nullptr;
    const TurretManager* towers = player ? player->turretManager.Get() : nullptr;
    const TowerBlock* block = towers && static_cast<int>(towers->towers.size()) > kTurretMenuTower
                                  ? towers->towers[kTurretMenuTower].Get()
                                  : nullptr;
    if (!block || gameSpaceScrollableWidth <= 0) return false;
    const float x3 = block->transform().position().x;
    const float leftEnd = gamespaceCenter - gameSpaceScrollableWidth / 2;
    turretMenuPosition =
        std::max(0.0f, (x3 - kTowerMargin + turretMenuWidth / kUiUnitsPerWorldUnit - leftEnd) /
                           gameSpaceScrollableWidth);
    turretMenuKnown_ = true;
    return true;
}

bool CameraManager::Fit() {
    Camera* camera = TheCamera();
    GameObject* picture = gameSpace.Get();
    if (!camera || !picture) {
        Log::Warning(
            "CameraManager: no camera or battlefield picture (gameSpace); the camera stays where it is");
        return false;
    }
    if (const SpriteRenderer* sprite = picture->GetComponent<SpriteRenderer>(); sprite && sprite->Frame()) {
        const Bounds b = sprite->GetBounds();
        gameSpaceSize = {b.size.x, b.size.y};
    }
    if (gameSpaceSize.x <= 0 || gameSpaceSize.y <= 0) {
        Log::Warning("CameraManager: the battlefield picture has no size; the camera stays where it is");
        return false;
    }
    float halfHeight = gameSpaceSize.y * 0.5f;
    const float aspect = camera->Aspect();
    if (aspect > 0 && 2 * halfHeight * aspect < minVisibleWidth) halfHeight = minVisibleWidth / (2 * aspect);
    camera->SetOrthographicSize(halfHeight);
    // The view's bottom edge on the picture's (the same centre when the view is the picture's height).
    Transform& t = camera->transform();
    if (activeShakes_ == 0)
        t.SetPosition({t.position().x,
                       picture->transform().position().y - gameSpaceSize.y * 0.5f + halfHeight,
                       t.position().z});
    if (backdropScales_.size() != viewBackdrops.size()) {
        backdropScales_.clear();
        for (const Ref<GameObject>& backdrop : viewBackdrops)
            backdropScales_.push_back(backdrop ? backdrop->transform().localScale() : Vec3{1, 1, 1});
    }
    const float taller = halfHeight / (gameSpaceSize.y * 0.5f);
    for (size_t i = 0; i < viewBackdrops.size(); ++i)
        if (GameObject* backdrop = viewBackdrops[i].Get()) {
            const Vec3 own = backdropScales_[i];
            backdrop->transform().SetLocalScale({own.x * taller, own.y * taller, own.z});
        }
    gameSpaceScrollableWidth =
        gameSpaceSize.x - 2 * camera->HalfWidth() - static_cast<float>(scrollableWidthShrinkFudge);
    gamespaceCenter = picture->transform().position().x + static_cast<float>(scrollableCenterOffsetFudge);
    fittedAspect_ = camera->Aspect();
    return true;
}

float CameraManager::ScrollPosition() const {
    if (const ScrollRect* view = scrollRect.Get()) return view->NormalizedPosition();
    return ownPosition_;
}

void CameraManager::SetScrollPosition(float position) {
    if (ScrollRect* view = scrollRect.Get()) {
        view->SetNormalizedPosition(position); // reported back through didScroll
        return;
    }
    didScroll({Clamp01(position), 0});
}

float CameraManager::CameraXAt(float scrollPosition) const {
    return gamespaceCenter + (scrollPosition - 0.5f) * gameSpaceScrollableWidth;
}

float CameraManager::PositionShowing(float worldX) const {
    if (gameSpaceScrollableWidth <= 0) return 0;
    const float leftEnd = gamespaceCenter - gameSpaceScrollableWidth / 2;
    return std::max(0.0f, (worldX - kTowerMargin - leftEnd) / gameSpaceScrollableWidth);
}

void CameraManager::didScroll(Vec2 scrollPosition) {
    if (!scrollRect) ownPosition_ = Clamp01(scrollPosition.x); // stands in for the scroll view's position
    if (cameraLocked && autoScrollingState == AutoScrollingState::Idle) {
        // The player's drag is refused: the scroll view goes back to what the camera shows, so a later
        // automatic scroll starts from there instead of jumping to where the finger left the view.
        ScrollRect* view = scrollRect.Get();
        const Camera* camera = TheCamera();
        if (view && camera && gameSpaceScrollableWidth > 0 && !restoringLockedView_) {
            const float shown = Clamp01(
                (camera->transform().position().x - gamespaceCenter) / gameSpaceScrollableWidth + 0.5f);
            if (std::fabs(view->NormalizedPosition() - shown) > kCameraLockedViewTolerance) {
                restoringLockedView_ = true;
                view->SetNormalizedPosition(shown);
                view->StopMovement();
                restoringLockedView_ = false;
            }
        }
        return;
    }
    MoveCamera(scrollPosition.x);
}

void CameraManager::MoveCamera(float scrollPosition) {
    Camera* camera = TheCamera();
    if (!camera || fittedAspect_ == 0) return;
    Transform& t = camera->transform();
    Vec3 p = t.position();
    p.x = CameraXAt(scrollPosition);
    t.SetPosition(p);
    if (ParallaxWorld* layers = parallax.Get()) layers->AdjustLayers(p.x - previousPosition.x);
    previousPosition = p;
}

void CameraManager::Update() {
    // Developer key: shake the camera (developer mode only).
    if (GameSettings::DevKeysLive() && Input::GetKeyDown(KeyCode::Z)) {
        StartRoutine(Shake(kDevShakeDuration, kDevShakeMagnitude));
        ResetToPlayerBase();
    }
    if (showcasing_) {
        const float position = ScrollPosition();
        const float step = showcaseSpeed * Time::UnscaledDeltaTime();
        const bool arrived = std::fabs(showcaseTarget_ - position) <= step;
        SetScrollPosition(arrived ? showcaseTarget_ : position + (showcaseTarget_ > position ? step : -step));
        if (arrived) showcasing_ = false;
        return;
    }
    if (GlobalVariables::GamePaused()) return;
    if (autoScrollingState == AutoScrollingState::Idle) {
        PanWithGamepad();
        if (followFront && !cameraLocked) FollowFront();
        return;
    }
    const float step = distanceAwaySpeed * Time::DeltaTime();
    const bool left = autoScrollingState == AutoScrollingState::ScrollingLeft;
    float position = ScrollPosition() + (left ? -step : step);
    const bool arrived = left ? position <= scrollToPosition : position >= scrollToPosition;
    if (arrived) position = scrollToPosition;
    // The last step still belongs to the automatic scroll (a locked camera follows it); then it ends.
    SetScrollPosition(position);
    if (arrived) autoScrollingState = AutoScrollingState::Idle;
}

void CameraManager::PanWithGamepad() {
    // The right stick, the triggers or the shoulder buttons scroll the battlefield (the left stick and the
    // d-pad walk the HUD's buttons).
    if (cameraLocked) return;
    float pan = Gamepad::GetAxis(PadAxis::RightX) + Gamepad::GetAxis(PadAxis::RightTrigger) -
                Gamepad::GetAxis(PadAxis::LeftTrigger);
    if (Gamepad::GetButton(PadButton::RightShoulder)) pan += 1.f;
    if (Gamepad::GetButton(PadButton::LeftShoulder)) pan -= 1.f;
    if (pan == 0.f) return;
    pan = std::clamp(pan, -1.f, 1.f);
    SetScrollPosition(Clamp01(ScrollPosition() + pan * padScrollSpeed * Time::UnscaledDeltaTime()));
}

void CameraManager::LateUpdate() {
    // A resized window: fit again and keep showing the same scroll position.
    const Camera* camera = TheCamera();
    if (!camera || fittedAspect_ == 0 || std::fabs(camera->Aspect() - fittedAspect_) < kAspectTolerance)
        return;
    if (!Fit()) return;
    if (turretMenuKnown_) UpdateTurretMenuPosition();
    MoveCamera(ScrollPosition());
}

void CameraManager::SetFollowFront(bool on) {
    followFront = on;
    followSetPosition_ = -1;
}

void CameraManager::ShowFallenBase(bool enemyBase) {
    followFront = false;
    autoScrollingState = AutoScrollingState::Idle;
    showcasing_ = true;
    showcaseTarget_ = enemyBase ? 1.0f : 0.0f;
}

bool CameraManager::FrontX(float& x) const {
    const GameManager* gm = gameManager.Get();
    const Team* sides[2] = {gm ? gm->player.Get() : nullptr, gm ? gm->AI.Get() : nullptr};
    bool found[2] = {false, false};
    float front[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const Army* army = sides[side] ? sides[side]->army.Get() : nullptr;
        if (!army) continue;
        for (const Ref<Unit>& ref : army->Units()) {
            const Unit* unit = ref.Get();
            if (!unit) continue;
            const float ux = unit->transform().position().x;
            // The player marches right, the AI left: the foremost unit is the rightmost, or the leftmost.
            if (!found[side] || (side == 0 ? ux > front[side] : ux < front[side])) front[side] = ux;
            found[side] = true;
        }
    }
    if (found[0] && found[1])
        x = 0.5f * (front[0] + front[1]);
    else if (found[0] || found[1])
        x = found[0] ? front[0] : front[1];
    else
        return false;
    return true;
}

void CameraManager::FollowFront() {
    const float position = ScrollPosition();
    // The view moved since the follow set it: the player scrolled, and that ends the follow.
    if (followSetPosition_ >= 0 && std::fabs(position - followSetPosition_) > kFollowMovedTolerance) {
        SetFollowFront(false);
        return;
    }
    float x = 0;
    if (gameSpaceScrollableWidth <= 0 || !FrontX(x)) {
        followSetPosition_ = position;
        return;
    }
    const float target = Clamp01((x - gamespaceCenter) / gameSpaceScrollableWidth + 0.5f);
    const float share = 1.0f - std::exp(-followSharpness * Time::UnscaledDeltaTime());
    SetScrollPosition(position + (target - position) * share);
    followSetPosition_ = ScrollPosition();
}

void CameraManager::StartAutoScroll(float target, float speed) {
    const float current = ScrollPosition();
    if (target < current)
        autoScrollingState = AutoScrollingState::ScrollingLeft;
    else if (target > current)
        autoScrollingState = AutoScrollingState::ScrollingRight;
    distanceAwaySpeed = speed;
    scrollToPosition = target;
}

void CameraManager::ResetToPlayerBase() {
    if (!turretMenuKnown_ && !UpdateTurretMenuPosition())
        Log::Warning("CameraManager: the player's tower has fewer than four tower blocks; scrolling back to "
                     "turretMenuPosition as set");
    StartAutoScroll(turretMenuPosition, autoScrollSpeed + std::fabs(ScrollPosition() - turretMenuPosition) *
                                                              kResetSpeedPerDistance);
}

void CameraManager::ScrollToPlayerStartBase(float speed) {
    StartAutoScroll(0, speed);
}

void CameraManager::ScrollToSetPoint(float speed, float newPosition) {
    // A point right of the scrollable range targets its right end: a target beyond 1 could never be reached.
    StartAutoScroll(std::min(PositionShowing(newPosition), 1.0f), speed);
}

void CameraManager::ScrollToEnemyBase(float speed) {
    autoScrollingState = AutoScrollingState::ScrollingRight;
    scrollToPosition = 1;
    distanceAwaySpeed = speed;
}

void CameraManager::DidTouchBackground() {
    autoScrollingState = AutoScrollingState::Idle;
}

Routine CameraManager::Shake(float duration, float magnitude) {
    // The routine holds handles only: the camera (or this manager) may be gone by a later frame.
    Camera* camera = TheCamera();
    Ref<GameObject> target(camera ? &camera->gameObject() : nullptr);
    if (!target) co_return;
    // The player may have turned screen shake off in the settings.
    if (const GameSettings* settings = GameSettings::Instance(); settings && !settings->screenShake)
        co_return;
    ShakeGuard guard(*this);
    // Overlapping shakes all return to the height the camera had before the first of them.
    if (activeShakes_ == 1) shakeRestY_ = target->transform().localPosition().y;
    const Vec3 start = target->transform().localPosition();
    const float originY = shakeRestY_, originZ = start.z;
    float elapsed = 0;
    while (elapsed < duration) {
        // The match clock, but never slower than the real one: a shake running when the game pauses (or as
        // the clock winds down at the end of a match) would otherwise jitter the whole picture for as long as
        // the pause lasts.
        elapsed += std::max(Time::DeltaTime(), Time::UnscaledDeltaTime());
        const float damping = Clamp(elapsed / duration * 4 - 3, 0, 1);
        const float offset = (2 * CosmeticRandom::Current().Value() - 1) * magnitude * (1 - damping);
        GameObject* shaken = target.Get();
        if (!shaken) co_return;
        Transform* t = &shaken->transform();
        t->SetLocalPosition({t->localPosition().x, originY + offset, originZ});
        co_yield NextFrame{};
    }
    if (GameObject* shaken = target.Get())
        shaken->transform().SetLocalPosition({shaken->transform().localPosition().x, originY, originZ});
}

} // namespace tf::game
