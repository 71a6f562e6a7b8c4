/*
 * Runs the game service's sign-in when the LoginToGPG operation is called, and writes the outcome
 * to the log and, if one is set, to a label.
 */
#include "game/presentation/achievements/GooglePlayLogin.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Label.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GooglePlayLogin)

void GooglePlayLogin::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("mainScreenLog", mainScreenLog);
}

void GooglePlayLogin::DeclareOperations(OpTable<GooglePlayLogin>& t) {
    t.Add("LoginToGPG", &GooglePlayLogin::LoginToGPG);
}

void GooglePlayLogin::LoginToGPG() {
    // The callback holds a Ref rather than a bare this, so an answer that comes after the
    // component is gone still reaches the log and merely skips the label.
    Ref<GooglePlayLogin> self(this);
    auto report = [self](bool success) {
        Label* log = self ? self->mainScreenLog.Get() : nullptr;
        if (success) {
            if (log) log->SetText("We successfully logged into google play");
            Log::Info("We successfully logged into google play");
        } else {
            if (log) log->SetText("Failed login. Wtf.");
            Log::Info("Failed login");
        }
    };
    if (GameServices* services = GameServices::Get())
        services->SignIn(report);
    else
        report(false);
}

} // namespace tf::game
