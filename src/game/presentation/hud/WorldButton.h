#pragma once
// WorldButton: a tap target made of a sprite and a 2D collider in the world (the turret button drawn on the
// player's base, the main menu's world buttons). It fires its bound actions on the press, or in release mode
// on a release over it after a press that began on it, tinting the sprite while held.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf {
class Collider2D;
class SpriteRenderer;
} // namespace tf

namespace tf::game {

class WorldButton : public Component {
    TF_COMPONENT(WorldButton, Component)
public:
    bool interactable = true;            // false: input is ignored
    bool onRelease = false;              // fire on the release over the button instead of on the press
    Color clickedColor = Color::White(); // tint while held (release mode)
    bool changeSortingOrder = false;     // SwapSortingOrder has a raised order to go to
    std::vector<Ref<SpriteRenderer>> childrenToChangeSortWith; // drawn just below the button when swapped
    int startingSort = 0;
    int maxSort = 0; // startingSort + 4 when changeSortingOrder
    bool onMaxSort = false;
    AudioClipRef onClickSound;
    AudioClipRef onReleaseSound;
    float onClickVolume = 0.4f;
    float volume = 0.1f; // of the release sound
    std::vector<UiBinding> click;
    Ref<Collider2D> ourCollider;          // looked up at start-up
    Ref<SpriteRenderer> spriteRenderer;   // looked up at start-up
    bool beenClicked = false;             // set by the first press in release mode; never cleared
    Vec3 lastInputPosition{};             // screen coordinates
    Color startingColor = Color::White(); // the sprite's colour at start-up

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<WorldButton>& t);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetInteractable(bool b);
    // As a release over the button: the release sound and the bound actions.
    void AutomatedClick();
    void SwapSortingOrder();
    void PlaySound(const AudioClipRef& clip);
    void PlaySound(const AudioClipRef& clip, float clipVolume);
    // Whether a screen point lies over the button's collider (through the main camera).
    bool IsOverButton(Vec2 screen) const;
    // False while the pointer is over a control or panel of the interface (a menu over the button keeps
    // the press); the battlefield's scroll overlay lets it through.
    static bool PointerReachesWorld();

private:
    bool heldOnButton_ = false; // release mode: the press being held began on the button
    bool clickPending_ = false; // fire the bound actions at the end of this frame
};

} // namespace tf::game
