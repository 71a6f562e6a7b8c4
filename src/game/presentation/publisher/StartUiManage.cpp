/*
 * Holds the player at a consent form until it is accepted, then moves on through a splash. Start
 * puts both objects in their first state whatever the scene data says, and OnClickAgree swaps them
 * and schedules EnterGame.
 */
#include "game/presentation/publisher/StartUiManage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/rules/core/ConstantData.h"

namespace tf::game {

TF_DEFINE_COMPONENT(StartUiManage)

void StartUiManage::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("AgreeForm", AgreeForm);
    v("SplashForm", SplashForm);
    v("AgreeContent", AgreeContent);
    v("agreed", agreed);
}

void StartUiManage::DeclareOperations(OpTable<StartUiManage>& t) {
    t.Add("OnClickAgree", &StartUiManage::OnClickAgree);
    t.Add("OnClickRefuse", &StartUiManage::OnClickRefuse);
    t.Add("EnterGame", &StartUiManage::EnterGame);
}

void StartUiManage::Start() {
    if (GameObject* form = AgreeForm.Get()) form->SetActive(true);
    if (GameObject* splash = SplashForm.Get()) splash->SetActive(false);
    if (Label* text = AgreeContent.Get()) text->SetText(ConstantData::AgreeString());
}

void StartUiManage::OnClickAgree() {
    // Further presses are ignored, since each would schedule another EnterGame and so another
    // scene load.
    if (agreed) return;
    agreed = true;
    if (GameObject* form = AgreeForm.Get()) form->SetActive(false);
    if (GameObject* splash = SplashForm.Get()) splash->SetActive(true);
    // The call is made by name, so the string has to match the one added in DeclareOperations.
    Invoke("EnterGame", kSplashSeconds);
}

void StartUiManage::OnClickRefuse() {
    // The form stays: the game cannot be played without the agreement.
}

void StartUiManage::EnterGame() {
    if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene(1);
}

} // namespace tf::game
