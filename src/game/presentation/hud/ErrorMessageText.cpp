/*
 * Drives one label through a hold and a fade. The display calls that show something choose a text,
 * a colour and a hold time and end in Show, which writes the label and starts the countdown.
 * Update runs that countdown and only then lowers the label's alpha. The sign-in state comes from
 * one function shared by all instances, asked anew whenever a hint or status is displayed.
 */
#include "game/presentation/hud/ErrorMessageText.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ErrorMessageText)

namespace {
// A function-local static is built on first use, so a source can be installed before any message
// line exists.
std::function<ErrorMessageText::SocialStatus()>& SocialSource() {
    static std::function<ErrorMessageText::SocialStatus()> source;
    return source;
}
} // namespace

void ErrorMessageText::SetSocialStatusSource(std::function<SocialStatus()> source) {
    SocialSource() = std::move(source);
}

ErrorMessageText::SocialStatus ErrorMessageText::CurrentSocialStatus() {
    return SocialSource() ? SocialSource()() : SocialStatus{};
}

void ErrorMessageText::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("lifeTime", lifeTime);
    v("fadeSpeed", fadeSpeed);
    v("_lifeTime", _lifeTime);
    v("startColor", startColor);
    v("ourText", ourText);
    v("socialManager", socialManager);
}

// The lambda's call with one argument settles on the overload that shows the text; the placed
// overload would show nothing.
void ErrorMessageText::DeclareOperations(OpTable<ErrorMessageText>& t) {
    t.Add("DisplaySocialStatus", &ErrorMessageText::DisplaySocialStatus);
    // A message from scene data (a refused menu choice).
    t.Add("DisplayErrorMessage",
          [](ErrorMessageText& line, const OpArg& arg) { line.DisplayErrorMessage(arg.AsString()); });
    t.Add("DisplayErrorMessageGreen",
          [](ErrorMessageText& line, const OpArg& arg) { line.DisplayErrorMessageGreen(arg.AsString()); });
}

void ErrorMessageText::Validate(const std::string& file, const std::string& path) const {
    // Written as a negated comparison so that NaN is refused along with 0 and negative speeds.
    if (!(fadeSpeed > 0))
        throw DataError(file, path + "/fadeSpeed", "alpha per second above 0", std::to_string(fadeSpeed));
    if (lifeTime < 0)
        throw DataError(file, path + "/lifeTime", "seconds, 0 or more", std::to_string(lifeTime));
    if (!GetComponent<Label>()) throw DataError(file, path, "a Label on the message line's object", "none");
}

Label* ErrorMessageText::OurText() {
    if (!ourText) ourText = GetComponent<Label>();
    return ourText.Get();
}

// Setting the whole colour also brings back the alpha that an earlier fade took away, so a
// replaced message starts fully visible when `color` is opaque.
void ErrorMessageText::Show(const std::string& message, Color color, float hold) {
    if (Label* label = OurText()) {
        label->SetText(message);
        label->SetColor(color);
    }
    _lifeTime = hold;
}

void ErrorMessageText::DisplayErrorMessage(const std::string& message) {
    Show(message, startColor, lifeTime);
}

void ErrorMessageText::DisplayErrorMessage(const std::string& message, Vec2 screenPosition,
                                           float customLifeTime, float customFadeTime) {
    (void)message;
    (void)screenPosition;
    (void)customLifeTime;
    (void)customFadeTime;
}

void ErrorMessageText::DisplayErrorMessageGreen(const std::string& message) {
    Show(message, kGreen, lifeTime);
}

void ErrorMessageText::GooglePlayConditionalMessage(const std::string& message) {
    if (CurrentSocialStatus().signedIn)
        DisplayErrorMessageGreen(message);
    else
        Show("Please login to " + socialManager + " first.", startColor, lifeTime + 1);
}

void ErrorMessageText::DisplaySocialStatus() {
    // Asked once, so both halves of the line come from the same answer. Without a source it reads
    // "User: False - State: Offline".
    const SocialStatus status = CurrentSocialStatus();
    DisplayErrorMessageGreen(std::string("User: ") + (status.signedIn ? "True" : "False") +
                             " - State: " + status.state);
}

void ErrorMessageText::Update() {
    const float dt = Time::DeltaTime();
    // The frame that uses up the hold still returns, so fading starts one frame later. With the
    // defaults a message holds for 2 seconds and then fades from alpha 1 to 0 in about 1 second.
    if (_lifeTime > 0) {
        _lifeTime -= dt;
        return;
    }
    Label* label = OurText();
    if (label && label->color.a > 0) label->SetAlpha(label->color.a - fadeSpeed * dt);
}

} // namespace tf::game
