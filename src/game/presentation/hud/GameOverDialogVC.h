#pragma once
// GameOverDialogVC: the end of the match. Opens once, as a victory or a defeat, closing every other menu and
// hiding the HUD's counters and buttons; play again and main menu are raised to the match controller, which
// changes the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
class Label;
} // namespace tf

namespace tf::game {

class GameManager;

class GameOverDialogVC : public Component {
    TF_COMPONENT(GameOverDialogVC, Component)
public:
    using DidSelectPlayAgain = Event<>;
    using DidSelectMainMenu = Event<>;

    // The system's own button texts.
    static constexpr const char* kRetryAfterVictory = "@str:hud.game_over.replay";
    static constexpr const char* kRetryAfterDefeat = "@str:hud.game_over.retry";
    static constexpr const char* kMainMenuText = "@str:hud.main_menu";

    Ref<Image> victoryImage;
    Ref<Image> defeatImage;
    Ref<Label> retryButtonText;
    Ref<Label> mainMenuButtonText;
    Ref<GameObject> container;    // the dialog's holder, set by the HUD controller
    Ref<GameManager> gameManager; // set by the HUD controller
    DidSelectPlayAgain didSelectPlayAgain;
    DidSelectMainMenu didSelectMainMenu;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GameOverDialogVC>& t);

    // Only while the container is hidden: a second call does nothing.
    void PresentGameOverMenu(bool victory);
    void UpdateWith(bool victory, const std::string& retryText, const std::string& mainMenuText);
    // Bound to the play-again and main-menu buttons.
    void OnConfirmButtonPressed();
    void OnDeclineButtonPressed();
    void ShowAdToMainMenu();
    // The container goes black behind the HUD's loading text while a scene loads.
    void GoToBlack();
};

} // namespace tf::game
