#include "game/presentation/menus/IconButtonHandler.h"

#include "engine/text/StringTable.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/presentation/achievements/SocialLogin.h"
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

// Returns true when the tap has been dealt with, so callers must return at once. A missing
// errorText drops only the message; the action stays blocked.
bool IconButtonHandler::ComingSoon() {
    if (isReleaseMode) return false;
    if (ErrorMessageText* line = errorText.Get())
        line->DisplayErrorMessage(StringTable::Get("menu.coming_soon"));
    return true;
}

void IconButtonHandler::ConnectToSocial() {
    if (ComingSoon()) return;
    // The message goes up before Login is called, so whatever the login reports comes after it.
    if (ErrorMessageText* line = errorText.Get())
        line->DisplayErrorMessageGreen(StringTable::Get("menu.sign_in.attempting"));
    if (SocialLogin* login = socialButton.Get()) login->Login();
}

void IconButtonHandler::ShowAchievements() {
    if (ComingSoon()) return;
    GameServices* services = GameServices::Get();
    if (services && services->IsSignedIn()) {
        services->ShowAchievements();
        return;
    }
    // Reached with no service or no signed-in player: the bindings fire first, then the list is
    // opened with a delay argument of 0.5.
    UiBinding::InvokeAll(animationEvents);
    if (DelayedOpenUp* list = internalAchievements.Get()) list->OpenMenu(0.5f);
}

void IconButtonHandler::ShowLeaderboard() {
    if (ComingSoon()) return;
    GameServices* services = GameServices::Get();
    if (!services || !services->IsSignedIn()) return;
    // The login component is preferred when the scene has one; the direct service call with the
    // board's key is the fallback.
    if (SocialLogin* login = socialButton.Get())
        login->ShowLeaderboard();
    else
        services->ShowLeaderboard("generals_beaten");
}

} // namespace tf::game
