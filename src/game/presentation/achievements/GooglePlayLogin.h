#pragma once
// GooglePlayLogin: a plain sign-in button that only shows the outcome in a text of the menu.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class GooglePlayLogin : public Component {
    TF_COMPONENT(GooglePlayLogin, Component)
public:
    Ref<Label> mainScreenLog;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GooglePlayLogin>& t);
    void LoginToGPG();
};

} // namespace tf::game
