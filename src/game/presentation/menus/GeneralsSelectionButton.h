#pragma once
// GeneralsSelectionButton: one general's button on the generals screen. A press plays its sound and fires
// `click` at once, or, in release mode, tints the button and fires on a release over it. Selected, it grows a
// little and its glow turns white; it keeps the general's name and descriptions for the info box.
#include <string>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBinding.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Graphic;
class Image;
} // namespace tf

namespace tf::game {

class GeneralsSelectionButton : public Component, public PointerHandler {
    TF_COMPONENT(GeneralsSelectionButton, Component)
public:
    bool interactable = true;
    GlobalVariables::AIOpponent general = GlobalVariables::AIOpponent::Default;
    bool isLocked = false;
    bool onRelease = false;
    Color clickedColor{0.851f, 0.851f, 0.851f, 1};
    bool changeSortingOrder = false;
    std::vector<Ref<Graphic>> childrenToChangeSortWith;
    Ref<Image> highlight;
    int startingSort = 0;
    int maxSort = 0;
    bool onMaxSort = false;
    AudioClipRef onClickSound;
    float onClickVolume = 0.4f;
    AudioClipRef onReleaseSound;
    float volume = 0.1f;
    std::string generalName;
    std::string description;
    std::string lockedDescription;
    std::vector<UiBinding> click;
    Ref<Image> spriteRenderer; // the button's picture (the Image on its object when unset)
    bool beenClicked = false;
    Vec3 lastInputPosition;
    Color startingColor = Color::White();
    Vec3 defaultSize{1, 1, 1};
    int selectedSortingOrder = 6;
    int baseSortingOrder = 3;
    bool selected = false; // shown by the harness

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GeneralsSelectionButton>& t);
    void Start() override;

    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;

    void Selected(Vec3 sizeChange);
    void Unselected();
    const std::string& Description() const { return isLocked ? lockedDescription : description; }
    void SetInteractable(bool value) { interactable = value; }
    void AutomatedClick();
    void SwapSortingOrder();
    void PlaySound(const AudioClipRef& clip);
    void PlaySound(const AudioClipRef& clip, float soundVolume);
    // Bound to `click` in the scene: asks the generals screen above to select this button.
    void SelectInScreen();
    // The drawing order the picture would have (the canvas draws in hierarchy order; kept for the data).
    int CurrentSortingOrder() const { return sortingOrder_; }

private:
    int sortingOrder_ = 0;
};

} // namespace tf::game
