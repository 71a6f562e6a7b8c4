#pragma once
// StartUiManage: the consent scene. The agreement form shows ConstantData.AgreeString; agreeing hides it,
// shows the splash and, three seconds later ("EnterGame"), loads the scene with build index 1. Refusing
// leaves the form where it is. Nothing is stored: the form is asked at every launch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class StartUiManage : public Component {
    TF_COMPONENT(StartUiManage, Component)
public:
    static constexpr float kSplashSeconds = 3;

    Ref<GameObject> AgreeForm;
    Ref<GameObject> SplashForm;
    Ref<Label> AgreeContent;
    bool agreed = false; // shown by the harness

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<StartUiManage>& t);
    void Start() override;

    void OnClickAgree();
    void OnClickRefuse();
    void EnterGame();
};

} // namespace tf::game
