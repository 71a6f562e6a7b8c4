/*
 * Signs the player in to the game service and brings the service up to date with the achievements
 * saved on this device. Login only starts the request and remembers a success; FixedUpdate watches
 * the signed-in state and does the follow-up work. That way a sign-in made elsewhere, such as
 * through another button, is noticed as well.
 */
#include "game/presentation/achievements/SocialLogin.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/rules/persistence/Achievements.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SocialLogin)

void SocialLogin::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("errorMessage", errorMessage);
    v("leaderBoard", leaderBoard);
    v("achievements", achievements);
    v("SOCIALSETUP", SOCIALSETUP);
    v("socialManager", socialManager);
    v("leaderboardId", leaderboardId);
}

void SocialLogin::DeclareOperations(OpTable<SocialLogin>& t) {
    t.Add("Login", &SocialLogin::Login);
    t.Add("ShowLeaderboard", &SocialLogin::ShowLeaderboard);
}

void SocialLogin::Start() {
    GameServices* services = GameServices::Get();
    // The stored value is 0 until a sign-in has succeeded, so a player who has never signed in is
    // not prompted at start.
    if (services && !services->IsSignedIn() && SaveManager::TheStore().GetInt(SOCIALSETUP, 0) > 0) Login();
    const size_t count = achievements ? achievements->GetAllAchievements().size() : 0;
    Log::Info("Achievement count: " + std::to_string(count));
}

void SocialLogin::Login() {
    GameServices* services = GameServices::Get();
    if (!services) {
        Log::Info("Failed login");
        return;
    }
    Ref<SocialLogin> self(this);
    services->SignIn([self](bool success) {
        SocialLogin* me = self.Get();
        if (!success) {
            Log::Info("Failed login");
            return;
        }
        // The success is saved even when the component is gone by now; the literal is the default
        // value of the SOCIALSETUP field.
        SaveManager::TheStore().SetInt(me ? me->SOCIALSETUP : "GPSETUP", 1);
        Log::Info("We successfully logged into google play");
    });
}

void SocialLogin::FixedUpdate() {
    GameServices* services = GameServices::Get();
    if (!services || !services->IsSignedIn()) return;
    if (GameObject* board = leaderBoard.Get()) board->SetActive(true);
    // The rest of this call still runs after the object is switched off, so the reports below go
    // out.
    gameObject().SetActive(false);
    if (achievements) MakeSureAchievementIsUnlockedSocial();
}

// Uses achievements without a test, so the caller must check it first, as FixedUpdate does. An
// achievement counts as completed when the store holds a value above 0 under its identifier.
void SocialLogin::MakeSureAchievementIsUnlockedSocial() {
    for (const auto& a : achievements->GetAllAchievements())
        if (SaveManager::TheStore().GetInt(a.achievementID, 0) > 0) PostSocialPlatformAchievement(a.achievementID);
}

// True means the report was handed to the service, not that it was accepted; a refusal is only
// logged. The identifier is added to reported_ before the outcome is known.
bool SocialLogin::PostSocialPlatformAchievement(const std::string& achievementID) {
    GameServices* services = GameServices::Get();
    if (!services) return false;
    reported_.push_back(achievementID);
    services->ReportProgress(achievementID, 100.0, [](bool success) {
        if (!success) Log::Info("Couldn't post to game center");
    });
    return true;
}

void SocialLogin::ShowLeaderboard() {
    if (GameServices* services = GameServices::Get()) services->ShowLeaderboard(leaderboardId);
}

} // namespace tf::game
