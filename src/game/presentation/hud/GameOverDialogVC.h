#pragma once
// GameOverDialogVC: the end of the match. Opens once, as a victory or a defeat, closing every other menu and
// hiding the HUD's counters and buttons; play again and main menu are raised to the match controller, which
// changes the scene.
#include <string>
#include <vector>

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
    Ref<Label> statsLabel;        // the match in numbers: time, kills, the age reached
    std::string timeKey, killsKey, ageKey;
    std::vector<std::string> ageNames; // by age, the first age first
    DidSelectPlayAgain didSelectPlayAgain;
    DidSelectMainMenu didSelectMainMenu;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GameOverDialogVC>& t);

    // Only while the container is hidden: a second call does nothing.
    void PresentGameOverMenu(bool victory);
    // "用时 m:ss   击杀 n   时代 name" with the template's keys; empty parts are left out.
    void ShowStats(double seconds, int kills, int age);
    static std::string FormatMatchTime(double seconds);
    void UpdateWith(bool victory, const std::string& retryText, const std::string& mainMenuText);
    // Bound to the play-again and main-menu buttons.
    void OnConfirmButtonPressed();
    void OnDeclineButtonPressed();
    void ShowAdToMainMenu();
    // The container goes black behind the HUD's loading text while a scene loads.
    void GoToBlack();
};

} // namespace tf::game
