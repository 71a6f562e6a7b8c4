/*
 * Fills and opens the end-of-match dialog and passes the player's choice on. PresentGameOverMenu
 * shows the holder and picks the picture and button texts, ShowStats writes the line of numbers
 * separately, and the two buttons end in events that the HUD connects to the game manager. The HUD
 * has to set the container and the game manager first, because opening the dialog and blacking it
 * out both go through them.
 */
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/rules/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/publisher/GameEntry.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameOverDialogVC)

void GameOverDialogVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("victoryImage", victoryImage);
    v("defeatImage", defeatImage);
    v("retryButtonText", retryButtonText);
    v("mainMenuButtonText", mainMenuButtonText);
    v("container", container);
    v("gameManager", gameManager);
    v("statsLabel", statsLabel);
    v("timeKey", timeKey);
    v("killsKey", killsKey);
    v("ageKey", ageKey);
    v("ageNames", ageNames);
}

void GameOverDialogVC::DeclareOperations(OpTable<GameOverDialogVC>& t) {
    t.Add("PresentGameOverMenu", &GameOverDialogVC::PresentGameOverMenu);
    t.Add("OnConfirmButtonPressed", &GameOverDialogVC::OnConfirmButtonPressed);
    t.Add("OnDeclineButtonPressed", &GameOverDialogVC::OnDeclineButtonPressed);
    t.Add("ShowAdToMainMenu", &GameOverDialogVC::ShowAdToMainMenu);
    t.Add("GoToBlack", &GameOverDialogVC::GoToBlack);
}

void GameOverDialogVC::PresentGameOverMenu(bool victory) {
    GameObject* holder = container.Get();
    // The holder's visibility doubles as the already-open flag, so a second base falling later
    // cannot turn a shown victory into a defeat.
    if (MenuLinks::Shown(holder)) return;
    HUDVC* hud = MenuLinks::Hud(gameManager.Get());
    if (hud) hud->DismissAllMenus();
    MenuLinks::Show(holder, true);
    UpdateWith(victory, victory ? kRetryAfterVictory : kRetryAfterDefeat, kMainMenuText);
    if (hud) hud->EnableHudShown(false);
}

std::string GameOverDialogVC::FormatMatchTime(double seconds) {
    // Zero and negative times give 0:00, and fractions are cut off: 125.9 becomes 125, then 2
    // minutes and 5 seconds, written 2:05.
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    const long minutes = whole / 60, rest = whole % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void GameOverDialogVC::ShowStats(double seconds, int kills, int age) {
    Label* label = statsLabel.Get();
    if (!label) return;
    std::string text =
        StringTable::Resolve(timeKey) + " " + FormatMatchTime(seconds) + "    " +
        StringTable::Resolve(killsKey) + " " + std::to_string(kills);
    // Ages count from 1 while the list starts at 0, so age 2 reads ageNames[1]. The HUD passes 0
    // when there is no player; that, or an age past the list, leaves this part out.
    if (age >= 1 && age <= static_cast<int>(ageNames.size()))
        text += "    " + StringTable::Resolve(ageKey) + " " +
                StringTable::Resolve(ageNames[static_cast<size_t>(age - 1)]);
    label->SetText(text);
}

void GameOverDialogVC::UpdateWith(bool victory, const std::string& retryText,
                                  const std::string& mainMenuText) {
    MenuLinks::Show(victoryImage.Get(), victory);
    MenuLinks::Show(defeatImage.Get(), !victory);
    if (Label* l = retryButtonText.Get()) l->SetText(retryText);
    if (Label* l = mainMenuButtonText.Get()) l->SetText(mainMenuText);
}

void GameOverDialogVC::OnConfirmButtonPressed() {
    didSelectPlayAgain.Raise();
}

void GameOverDialogVC::OnDeclineButtonPressed() {
    ShowAdToMainMenu();
}

void GameOverDialogVC::ShowAdToMainMenu() {
    // The advert page survives the scene change and stays over the main menu until it is closed.
    GameEntry::Ad().ShowInterstitialAd();
    didSelectMainMenu.Raise();
}

void GameOverDialogVC::GoToBlack() {
    if (GameObject* holder = container.Get())
        if (auto* image = holder->GetComponent<Image>()) image->SetColor(Color::Black());
    if (HUDVC* hud = MenuLinks::Hud(gameManager.Get()))
        if (Label* loading = hud->gameOverLoadingText.Get()) loading->gameObject().SetActive(true);
    // Only the dialog's own object is switched off; the HUD makes it a child of the container,
    // which stays up as the black backdrop.
    gameObject().SetActive(false);
}

} // namespace tf::game
