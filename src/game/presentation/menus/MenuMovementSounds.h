#pragma once
// MenuMovementSounds: the menu's interface sounds, called by the menu animation's clip events: wooshes as the
// screens slide, a subtle impact as a screen lands (only while the animation plays forwards), the play
// button's drawing order and the logo's visibility.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
}

namespace tf::game {

class WorldButton;

class MenuMovementSounds : public Component {
    TF_COMPONENT(MenuMovementSounds, Component)
public:
    AudioClipRef woosh;
    std::vector<AudioClipRef> wooshes;
    float volume = 0.5f;
    AudioClipRef impactNoise;
    float impactVolume = 0.5f;
    Ref<WorldButton>
        playButton; // a world-space play button whose drawing order swaps (none in a canvas menu)
    Ref<GameObject> logo;
    bool showingLogo = true;
    Ref<Animator> menuAnimator; // the menu's animation: the impact sounds only while it plays forwards
    AudioClipRef buttonClick;   // every menu button's click
    float clickVolume = 0.7f;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MenuMovementSounds>& t);

    void PlayWoosh();
    void PlaySoftWoosh();
    void PlaySubtleImpact();
    void ChangeSortOrder();
    void ShowLogo();
    // The buttons' click, heard even with sound effects off (interface feedback).
    void PlayButtonClick();

private:
    void PlayWooshAt(float wooshesVolume, float singleVolume);
};

} // namespace tf::game
