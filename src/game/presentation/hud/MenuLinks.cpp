/*
 * Shared helpers for the HUD's menus: finding the HUD, playing interface sounds, switching objects
 * on or off and placing them at a world point. They keep no state, and a null object, clip or
 * sound manager turns the call into a no-op.
 */
#include "game/presentation/hud/MenuLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/rules/core/GameManager.h"

namespace tf::game {

// The match's own HUD comes first; the world search covers a null manager or a match without a
// HUD, and can still return null.
HUDVC* MenuLinks::Hud(const GameManager* gameManager) {
    if (MatchPresentation* match = MatchPresentation::Of(gameManager))
        if (HUDVC* hud = match->hudVC.Get()) return hud;
    World* w = World::Current();
    return w ? w->FindObjectOfType<HUDVC>() : nullptr;
}

void MenuLinks::PlayUISound(const AudioClipRef& clip) {
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayUISound(clip);
}

void MenuLinks::PlayUISound(const AudioClipRef& clip, float volume) {
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayUISound(clip, volume);
}

void MenuLinks::PlayConstantUISound(const AudioClipRef& clip, float volume) {
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance())
        sounds->PlayUISound(clip, volume, true);
}

void MenuLinks::Show(const Component* c, bool show) {
    if (c) c->gameObject().SetActive(show);
}

void MenuLinks::Show(GameObject* o, bool show) {
    if (o) o->SetActive(show);
}

bool MenuLinks::Shown(const GameObject* o) {
    return o && o->activeSelf();
}

void MenuLinks::PlaceAtWorld(Transform& t, Vec3 world) {
    auto* rect = t.gameObject().GetComponent<RectTransform>();
    Transform* parent = t.parent();
    if (!rect || !rect->ParentRect() || !parent) {
        t.SetPosition(world);
        return;
    }
    // Layout must be current before localPosition is read, or the difference would start from a
    // stale place.
    rect->ApplyLayout();
    const Vec3 local = parent->InverseTransformPoint(world);
    const Vec3 now = t.localPosition();
    // Anchored and local positions can differ by an offset, so only the difference is added:
    // local.x 50, now.x 20 and anchored x 5 give 35.
    rect->SetAnchoredPosition(rect->anchoredPosition + Vec2{local.x - now.x, local.y - now.y});
}

} // namespace tf::game
