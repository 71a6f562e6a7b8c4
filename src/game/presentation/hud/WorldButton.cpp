#include "game/presentation/hud/WorldButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldButton)

void WorldButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("interactable", interactable);
    v("onRelease", onRelease);
    v("clickedColor", clickedColor);
    v("changeSortingOrder", changeSortingOrder);
    v("childrenToChangeSortWith", childrenToChangeSortWith);
    v("startingSort", startingSort);
    v("maxSort", maxSort);
    v("onMaxSort", onMaxSort);
    v("onClickSound", onClickSound);
    v("onReleaseSound", onReleaseSound);
    v("onClickVolume", onClickVolume, ranges::kShare);
    v("volume", volume, ranges::kShare);
    v("click", click);
    v("ourCollider", ourCollider);
    v("spriteRenderer", spriteRenderer);
    v("beenClicked", beenClicked);
    v("lastInputPosition", lastInputPosition);
    v("startingColor", startingColor);
}

void WorldButton::DeclareOperations(OpTable<WorldButton>& t) {
    t.Add("SetInteractable", &WorldButton::SetInteractable);
    t.Add("AutomatedClick", &WorldButton::AutomatedClick);
    t.Add("SwapSortingOrder", &WorldButton::SwapSortingOrder);
}

void WorldButton::Start() {
    ourCollider = GetComponent<Collider2D>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = spriteRenderer.Get()) {
        startingColor = sprite->color;
        startingSort = sprite->sortingOrder;
    }
    maxSort = changeSortingOrder ? startingSort + 4 : startingSort;
}

bool WorldButton::PointerReachesWorld() {
    EventSystem* events = EventSystem::Current();
    GameObject* hit = events ? events->CurrentTarget() : nullptr;
    // The battlefield scroll overlay lies over the whole screen: a press on it is a press on the world.
    return !hit || hit->GetComponentInParent<ScrollRectOverlay>() != nullptr;
}

bool WorldButton::IsOverButton(Vec2 screen) const {
    const Camera* camera = Camera::Main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    const Collider2D* mine = ourCollider.Get();
    if (!camera || !physics || !mine) return false;
    const Vec3 point = camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    // Any collider under the pointer may be ours: a base's own collider overlaps the button drawn on it.
    const std::vector<Collider2D*> hits = physics->OverlapPointAll(Vec2{point.x, point.y});
    return std::find(hits.begin(), hits.end(), mine) != hits.end();
}

void WorldButton::Update() {
    if (!interactable) return;
    const Vec2 pointer = Input::MousePosition();
    if (beenClicked) lastInputPosition = Vec3{pointer.x, pointer.y, 0};
    if (Input::GetMouseButtonDown(0) && PointerReachesWorld() && IsOverButton(pointer)) {
        PlaySound(onClickSound, onClickVolume);
        if (!onRelease) {
            clickPending_ = true;
            return;
        }
        if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = clickedColor;
        lastInputPosition = Vec3{pointer.x, pointer.y, 0};
        beenClicked = true;
        heldOnButton_ = true;
        // A quick click (a mouse on a desktop) can press and release within one frame: then the release
        // below completes it.
        if (!Input::GetMouseButtonUp(0)) return;
    }
    if (!Input::GetMouseButtonUp(0)) return;
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = startingColor;
    // Only a press that began on the button ends in a click; a press-mode button fired on the press already.
    const bool wasHeld = heldOnButton_;
    heldOnButton_ = false;
    if (!onRelease || !wasHeld) return;
    if (IsOverButton(Vec2{lastInputPosition.x, lastInputPosition.y})) {
        PlaySound(onReleaseSound, volume);
        clickPending_ = true;
    }
}

void WorldButton::LateUpdate() {
    // The bound actions run after every per-frame step, so that the interface's own handling of the same
    // press (the battlefield overlay closing the open menus) comes first and cannot undo what they open.
    if (!clickPending_) return;
    clickPending_ = false;
    UiBinding::InvokeAll(click);
}

void WorldButton::SetInteractable(bool b) {
    interactable = b;
}

void WorldButton::AutomatedClick() {
    PlaySound(onReleaseSound, volume);
    UiBinding::InvokeAll(click);
}

void WorldButton::SwapSortingOrder() {
    const int order = onMaxSort ? startingSort : maxSort;
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = order;
    for (const Ref<SpriteRenderer>& child : childrenToChangeSortWith)
        if (SpriteRenderer* s = child.Get()) s->sortingOrder = order - 1;
    onMaxSort = !onMaxSort;
}

void WorldButton::PlaySound(const AudioClipRef& clip) {
    MenuLinks::PlayUISound(clip);
}

void WorldButton::PlaySound(const AudioClipRef& clip, float clipVolume) {
    MenuLinks::PlayUISound(clip, clipVolume);
}

} // namespace tf::game
