#pragma once
// IconButtonHandler: the title screen's small icon buttons: sign-in, achievements and leaderboard. Outside a
// release build each answers "Coming Soon" on the message line. Sign-in goes to the game service through
// SocialLogin; signed in, the achievements and leaderboard buttons open the service's own screens, otherwise
// the achievements button opens the in-game list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf::game {

class DelayedOpenUp;
class ErrorMessageText;
class SocialLogin;

class IconButtonHandler : public Component {
    TF_COMPONENT(IconButtonHandler, Component)
public:
    bool isReleaseMode = false;
    Ref<ErrorMessageText> errorText;
    Ref<SocialLogin> socialButton;
    Ref<DelayedOpenUp> internalAchievements;
    std::vector<UiBinding> animationEvents;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<IconButtonHandler>& t);

    void ConnectToSocial();
    void ShowAchievements();
    void ShowLeaderboard();

private:
    bool ComingSoon();
};

} // namespace tf::game
