#pragma once
// SocialLogin: the main menu's sign-in to the game service. At start it signs in by itself once a sign-in has
// ever succeeded ("GPSETUP" above 0). Once signed in it shows the leaderboard control, hides its own button and
// reports every achievement already completed on this device, so achievements earned while signed out reach
// the service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Achievements;

class SocialLogin : public Component {
    TF_COMPONENT(SocialLogin, Component)
public:
    Ref<GameObject> errorMessage; // not read
    Ref<GameObject> leaderBoard;  // shown once signed in
    Ref<Achievements> achievements;
    std::string SOCIALSETUP = "GPSETUP";
    std::string socialManager = "Google Play"; // not read
    std::string leaderboardId = "generals_beaten";

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SocialLogin>& t);
    void Start() override;
    void FixedUpdate() override;

    void Login();
    bool PostSocialPlatformAchievement(const std::string& achievementID);
    void MakeSureAchievementIsUnlockedSocial();
    void ShowLeaderboard();
    // Identifiers re-reported after the sign-in (harness dumps).
    const std::vector<std::string>& Reported() const { return reported_; }

private:
    std::vector<std::string> reported_;
};

} // namespace tf::game
