#pragma once
// MenuLinks: what the turret menu, upgrades screen, pause menu and game-over dialog share: reaching the HUD
// controller, playing an interface sound, showing a panel, and putting a layout rectangle on a world point.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Math.h"

namespace tf {
class Component;
class GameObject;
class Transform;
} // namespace tf

namespace tf::game {

class GameManager;
class HUDVC;

class MenuLinks {
public:
    MenuLinks() = delete;

    // The match controller's HUD, or the first HUD of the current World; null when there is none.
    static HUDVC* Hud(const GameManager* gameManager);
    // Plays through SoundEffectsManager (which obeys the sound setting); a missing clip plays nothing.
    static void PlayUISound(const AudioClipRef& clip);
    static void PlayUISound(const AudioClipRef& clip, float volume);
    // Plays even while sound effects are off (the pause menu's switch sound).
    static void PlayConstantUISound(const AudioClipRef& clip, float volume);
    // Shows or hides the object of a component (nothing when null).
    static void Show(const Component* c, bool show);
    static void Show(GameObject* o, bool show);
    static bool Shown(const GameObject* o);
    // Moves an object so that its origin lands on a world point. A layout rectangle keeps the place through
    // later layout passes: the move goes into its anchored position.
    static void PlaceAtWorld(Transform& t, Vec3 world);
};

} // namespace tf::game
