/*
 * Keeps a click count and a countdown and mirrors both in the screen widgets. Awake, Clicked and a
 * running Update each set cooldownLeft and then call Show, which derives label text, fill and
 * button state afresh from the fields. Widget references that are not set are skipped.
 */
#include "engine/runtime/DemoHud.h"

#include <algorithm>

#include "engine/audiocomp/AudioSource.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tf {

TF_DEFINE_COMPONENT(DemoHud)

void DemoHud::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("status", status);
    v("clickText", clickText);
    v("cooldown", cooldown);
    v("button", button);
    v("cooldownSeconds", cooldownSeconds, ranges::kSeconds);
    v("startCooldown", startCooldown, ranges::kSeconds);
    v("readySound", readySound);
    v("clicks", clicks);
    v("cooldownLeft", cooldownLeft);
}

void DemoHud::DeclareOperations(OpTable<DemoHud>& t) {
    t.Add("Clicked", &DemoHud::Clicked);
}

void DemoHud::Awake() {
    cooldownLeft = std::max(0.f, startCooldown);
    Show();
}

void DemoHud::Update() {
    if (cooldownLeft <= 0) return;
    // Clamping makes the wait end on exactly 0, so the equality test below holds once per wait:
    // 0.01 s left minus a 0.016 s frame gives 0, and the next Update returns at the top.
    cooldownLeft = std::max(0.f, cooldownLeft - Time::DeltaTime());
    if (cooldownLeft == 0 && readySound)
        if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(readySound);
    Show();
}

void DemoHud::Clicked() {
    ++clicks;
    cooldownLeft = std::max(0.f, cooldownSeconds);
    Show();
}

void DemoHud::Show() {
    if (Label* l = status.Get()) {
        std::string text = clickText;
        const std::string count = std::to_string(clicks);
        // The search resumes after the inserted digits: with 12 clicks, "{count}/{count}" matches
        // at 0, then at 3, and ends as "12/12".
        for (size_t at = text.find("{count}"); at != std::string::npos;
             at = text.find("{count}", at + count.size()))
            text.replace(at, 7, count);
        l->SetText(text);
    }
    // A cooldown of 0 would divide by zero, so it counts as no wait. A startCooldown of 3 against
    // cooldownSeconds 2 gives 1.5, which the clamp turns into a full 1.
    const float wait = cooldownSeconds > 0 ? cooldownLeft / cooldownSeconds : 0.f;
    if (Image* img = cooldown.Get()) img->SetFillAmount(std::clamp(wait, 0.f, 1.f));
    if (Button* b = button.Get()) b->SetInteractable(cooldownLeft <= 0);
}

} // namespace tf
