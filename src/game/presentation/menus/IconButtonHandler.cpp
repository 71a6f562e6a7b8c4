#include "game/presentation/menus/IconButtonHandler.h"

#include "engine/core/Log.h"
#include "game/presentation/hud/ErrorMessageText.h"
#include "game/presentation/menus/DelayedOpenUp.h"

namespace tf::game {

TF_DEFINE_COMPONENT(IconButtonHandler)

void IconButtonHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isReleaseMode", isReleaseMode);
    v("errorText", errorText);
    v("socialButton", socialButton);
    v("internalAchievements", internalAchievements);
    v("animationEvents", animationEvents);
}

void IconButtonHandler::DeclareOperations(OpTable<IconButtonHandler>& t) {
    t.Add("ConnectToSocial", &IconButtonHandler::ConnectToSocial);
    t.Add("ShowAchievements", &IconButtonHandler::ShowAchievements);
    t.Add("ShowLeaderboard", &IconButtonHandler::ShowLeaderboard);
}

bool IconButtonHandler::ComingSoon() {
    if (isReleaseMode) return false;
    if (ErrorMessageText* line = errorText.Get()) line->DisplayErrorMessage("Coming Soon");
    return true;
}

void IconButtonHandler::ConnectToSocial() {
    if (ComingSoon()) return;
    if (ErrorMessageText* line = errorText.Get()) line->DisplayErrorMessageGreen("Attempting login...");
    // No game service in this build: nobody to sign in to.
    Log::Info("IconButtonHandler: no game-service sign-in in this build");
}

void IconButtonHandler::ShowAchievements() {
    if (ComingSoon()) return;
    // Never signed in to a game service (there is none yet): the in-game list.
    UiBinding::InvokeAll(animationEvents);
    if (DelayedOpenUp* list = internalAchievements.Get()) list->OpenMenu(0.5f);
}

void IconButtonHandler::ShowLeaderboard() {
    if (ComingSoon()) return;
    // Not signed in: nothing to show.
}

} // namespace tf::game
