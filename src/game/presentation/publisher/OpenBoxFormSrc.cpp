/*
 * Sets the player's presses against a draining bar. OnEnable draws a new threshold and step,
 * OnClickOpenBox adds the step and tests the threshold, and OnUpOpenBox sets isUp so that Update
 * drains again. The fill is kept in the bar image itself, so without a bar the presses only change
 * the scales and isUp, and the screen does not open.
 */
#include "game/presentation/publisher/OpenBoxFormSrc.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace tf::game {

TF_DEFINE_COMPONENT(OpenBoxFormSrc)

void OpenBoxFormSrc::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("btnOpen", btnOpen);
    v("bar2", bar2);
    v("boxImg", boxImg);
    v("isUp", isUp);
    v("value1", value1);
    v("value2", value2);
    v("onOpened", onOpened);
}

void OpenBoxFormSrc::DeclareOperations(OpTable<OpenBoxFormSrc>& t) {
    t.Add("OnClickOpenBox", &OpenBoxFormSrc::OnClickOpenBox);
    t.Add("OnUpOpenBox", &OpenBoxFormSrc::OnUpOpenBox);
}

namespace {
void OpenBoxEase(const Ref<GameObject>& o, float target) {
    GameObject* g = o.Get();
    if (!g) return;
    const Vec3 s = g->transform().localScale();
    const float k = OpenBoxFormSrc::kEase;
    // Each call covers only a fifth of the remaining distance. A button at scale 1 pressed towards
    // 1.3 goes to 1.06, and its release towards 1 brings it to 1.048, so quick presses build up.
    g->transform().SetLocalScale(Vec3{s.x + (target - s.x) * k, s.y + (target - s.y) * k, s.z});
}
} // namespace

void OpenBoxFormSrc::OnEnable() {
    if (Image* bar = bar2.Get()) {
        bar->SetFillMethod(FillMethod::Horizontal);
        bar->SetFillAmount(0.f);
    }
    Random& random = Random::Current();
    // Replaces whatever the fields held, on each enable. With a threshold of 0.5 and a step of
    // 0.2, and no draining, the third press opens the box.
    value1 = random.Range(0.f, 1.f);
    value2 = random.Range(0.05f, 0.3f);
}

float OpenBoxFormSrc::Fill() const {
    const Image* bar = bar2.Get();
    return bar ? bar->fillAmount : 0.f;
}

void OpenBoxFormSrc::OnClickOpenBox() {
    OpenBoxEase(btnOpen, kButtonPressedScale);
    OpenBoxEase(boxImg, kBoxPressedScale);
    Image* bar = bar2.Get();
    if (bar) bar->SetFillAmount(bar->fillAmount + value2);
    isUp = false;
    if (bar && bar->fillAmount >= value1) {
        // The screen is already inactive when the bindings run, so they can show the next one in
        // its place.
        gameObject().SetActive(false);
        UiBinding::InvokeAll(onOpened);
    }
}

void OpenBoxFormSrc::OnUpOpenBox() {
    OpenBoxEase(btnOpen, 1.f);
    OpenBoxEase(boxImg, 1.f);
    isUp = true;
}

void OpenBoxFormSrc::Update() {
    Drain(Time::UnscaledDeltaTime());
}

void OpenBoxFormSrc::Drain(float seconds) {
    if (!isUp) return;
    if (Image* bar = bar2.Get()) bar->SetFillAmount(bar->fillAmount - kDrainPerSecond * seconds);
}

} // namespace tf::game
