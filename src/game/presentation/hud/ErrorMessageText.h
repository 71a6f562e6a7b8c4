#pragma once
// ErrorMessageText: the message line of the menus. A message shows in red (errors) or green (success),
// stays `lifeTime` seconds, then fades out at `fadeSpeed` alpha per second; a new message replaces the
// current one and restarts the hold. It also answers the game-services sign-in hints.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class ErrorMessageText : public Component {
    TF_COMPONENT(ErrorMessageText, Component)
public:
    static constexpr Color kGreen{0, 1, 0, 1};

    // What the game-services client tells about the local user.
    struct SocialStatus {
        bool signedIn = false;
        std::string state = "Offline"; // the user state's name
    };
    // The sign-in client installs its answer here; without one the user reads as signed out, "Offline".
    static void SetSocialStatusSource(std::function<SocialStatus()> source);
    static SocialStatus CurrentSocialStatus();

    float lifeTime = 2;  // seconds a message stays fully visible
    float fadeSpeed = 1; // alpha per second
    float _lifeTime = 0; // remaining hold of the current message
    Color startColor{1, 0, 0, 1};
    Ref<Label> ourText; // its own label, looked up on first use
    std::string socialManager = "Google Play";

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ErrorMessageText>& t);
    void Update() override;

    Label* OurText();
    void DisplayErrorMessage(const std::string& message);
    // The placed and timed variants do nothing.
    void DisplayErrorMessage(const std::string& message, Vec2 screenPosition, float customLifeTime = 0,
                             float customFadeTime = 0);
    void DisplayErrorMessageGreen(const std::string& message);
    // Signed in: `message` in green. Signed out: "Please login to <service> first." in red, one second
    // longer.
    void GooglePlayConditionalMessage(const std::string& message);
    // "User: True - State: Online" in green.
    void DisplaySocialStatus();

    // Throws DataError naming `file` and the field under `path` (a fade that never ends, a negative hold).
    void Validate(const std::string& file, const std::string& path) const;

private:
    void Show(const std::string& message, Color color, float hold);
};

} // namespace tf::game
