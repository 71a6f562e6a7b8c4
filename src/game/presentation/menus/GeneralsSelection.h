#pragma once
// GeneralsSelection: the generals screen. At start each general's button gets a lock when the store says he
// is not available yet, and a check mark when he has been beaten. A tap selects a general (his name and
// description go to the info box); the start button launches his match, or, with no general selected or a
// locked one, plays the refusal sound and fires `onClick`.
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf::game {

class GeneralInfoBox;
class GeneralsSelectionButton;
class HackedModeOption;
class MainMenuHandler;

class GeneralsSelection : public Component {
    TF_COMPONENT(GeneralsSelection, Component)
public:
    Ref<GeneralsSelectionButton> currentSelection;
    Vec3 selectedButtonSize{1.03f, 1.03f, 1.03f};
    Ref<MainMenuHandler> mainMenu;
    AudioClipRef clickedSound;
    AudioClipRef failedClickSound;
    float volume = 0.1f;
    std::vector<Ref<GeneralsSelectionButton>> buttons;
    Ref<GameObject> lockedImage; // template placed on a locked button
    bool isDevMode = false;      // progress locks are not applied
    Ref<GameObject> checkMark;   // template placed on a beaten general's button
    Ref<GeneralInfoBox> infoBox;
    Ref<HackedModeOption> hackedModeOption;
    std::vector<UiBinding> onClick; // fired when a start is refused

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GeneralsSelection>& t);
    void Start() override;

    void NewSelection(GeneralsSelectionButton& selectedButton);
    void DeselectCurrent();
    void StartGame();
    // The lock and check-mark pass over the buttons (done at start).
    void ApplyProgress();
};

} // namespace tf::game
