#pragma once
// IconButtonHandler: the title screen's small icon buttons: sign-in, achievements and leaderboard. Outside a
// release build each answers "Coming Soon" on the message line. The game-service sign-in and its screens come
// with the achievements; until then sign-in only logs and the achievements button opens the in-game list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBinding.h"

namespace tf::game {

class DelayedOpenUp;
class ErrorMessageText;

class IconButtonHandler : public Component {
    TF_COMPONENT(IconButtonHandler, Component)
public:
    bool isReleaseMode = false;
    Ref<ErrorMessageText> errorText;
    Ref<Component> socialButton; // SocialLogin, once the game-service sign-in exists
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
