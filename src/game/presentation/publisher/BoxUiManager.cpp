/*
 * Keeps one reward-box manager per running World and decides when its form may appear. Awake
 * claims the static reference and makes the object outlive scene loads, Start hides the form and
 * starts the repeating ShowAds call, and OnDestroy gives the reference up. The show operations all
 * go through RunAdd, which filters by id and then asks IsExpired about the gate.
 */
#include "game/presentation/publisher/BoxUiManager.h"

#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BoxUiManager)

void BoxUiManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("OpenboxForm", OpenboxForm);
    v("gateYear", gateYear, ranges::kYear);
    v("gateMonth", gateMonth, ranges::kMonth);
    v("gateDay", gateDay, ranges::kDay);
    v("gateHour", gateHour, ranges::kHour);
    v("gateMinute", gateMinute, ranges::kMinute);
    v("gateSecond", gateSecond, ranges::kMinute);
}

void BoxUiManager::DeclareOperations(OpTable<BoxUiManager>& t) {
    t.Add("ShowAds", &BoxUiManager::ShowAds);
    t.Add("ShowBox", &BoxUiManager::ShowBox);
    t.Add("ShowAddNative", &BoxUiManager::ShowAddNative);
    t.Add("RunAdd", &BoxUiManager::RunAdd);
    t.Add("ReceiveArea", &BoxUiManager::ReceiveArea);
    t.Add("ReceiveInfo", &BoxUiManager::ReceiveInfo);
}

BoxUiManager* BoxUiManager::instance() {
    BoxUiManager* m = instance_.Get();
    // A manager left from another World counts as none, which lets Awake in the current World
    // claim the reference.
    return m && m->world() == World::Current() ? m : nullptr;
}

BoxUiManager* BoxUiManager::Ensure() {
    if (BoxUiManager* m = instance()) return m;
    World* world = World::Current();
    if (!world) return nullptr;
    // Looks for a manager that is in the World but not registered as the instance before making
    // one, so that no duplicate is created.
    if (BoxUiManager* found = world->FindObjectOfType<BoxUiManager>(true)) return found;
    const GameObject* t = world->FindTemplate(kTemplateName);
    if (!t) {
        Log::Warning("[BoxUiManager] no template \"BoxUiManager\"");
        return nullptr;
    }
    return world->Instantiate(*t)->GetComponent<BoxUiManager>();
}

void BoxUiManager::Awake() {
    // A further manager in the same World neither replaces the first nor is kept across scene
    // loads by this call.
    if (!instance()) {
        instance_ = this;
        world()->DontDestroyOnLoad(&gameObject());
    }
}

void BoxUiManager::Start() {
    if (GameObject* form = OpenboxForm.Get()) form->SetActive(false);
    InvokeRepeating("ShowAds", kShowAdsEvery, kShowAdsEvery);
}

void BoxUiManager::OnDestroy() {
    // Only the registered manager clears the reference; destroying a duplicate must not unregister
    // the first.
    if (instance_.Get() == this) instance_ = nullptr;
}

void BoxUiManager::ShowAds() {
    RunAdd(3);
}

void BoxUiManager::ShowBox() {
    RunAdd(1);
}

void BoxUiManager::ShowAddNative(const std::string& /*args*/) {
    RunAdd(3);
}

void BoxUiManager::RunAdd(int id) {
    // The id 3 sent by ShowAds and ShowAddNative ends here, so the repeating call shows nothing.
    if (id != 1) return;
    if (!IsExpired(gateYear, gateMonth, gateDay, gateHour, gateMinute, gateSecond)) return;
    if (GameObject* form = OpenboxForm.Get()) form->SetActive(true);
}

bool BoxUiManager::IsExpired(int year, int month, int day, int hour, int minute, int second) {
    const LocalDateTime now = Application::Now();
    // std::tie compares field by field from the year down, and the first difference decides: month
    // 10 beats month 9 whatever the hour. The comparison is strict, so with a gate at 19:00:00
    // that very second is still too early and 19:00:01 the same day passes.
    return std::tie(now.year, now.month, now.day, now.hour, now.minute, now.second) >
           std::tie(year, month, day, hour, minute, second);
}

void BoxUiManager::ReceiveArea(const std::string& args) {
    Log::Info(args);
}

void BoxUiManager::ReceiveInfo(const std::string& args) {
    Log::Info(args);
}

} // namespace tf::game
