/*
 * Runs a check-box option made of a caption, a box and a tick, and moves it between two heights.
 * Whether the mode is on and whether the option is visible are separate: hiding it leaves the mode
 * as it was, and showing it brings the tick back only if the mode is on. Start has to run before
 * any move, because it works out both places. SwapHackMode is the player's toggle, with sound and
 * notification; TurnOnHackMode and TurnOffHackMode change the state silently.
 */
#include "game/presentation/menus/HackedModeOption.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/SoundEffectsManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HackedModeOption)

void HackedModeOption::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("text", text);
    v("checkBox", checkBox);
    v("check", check);
    v("activedColor", activedColor);
    v("activated", activated);
    v("deactivated", deactivated);
    v("hackModeEnabled", hackModeEnabled);
    v("onToggled", onToggled);
    v("originalPosition", originalPosition);
    v("droppedPosition", droppedPosition);
    v("screenDiff", screenDiff);
}

void HackedModeOption::DeclareOperations(OpTable<HackedModeOption>& t) {
    t.Add("StartHackedMode", &HackedModeOption::StartHackedMode);
    t.Add("StartHackedModeDown", &HackedModeOption::StartHackedModeDown);
    t.Add("TurnOnHackMode", &HackedModeOption::TurnOnHackMode);
    t.Add("TurnOffHackMode", &HackedModeOption::TurnOffHackMode);
    t.Add("SwapHackMode", &HackedModeOption::SwapHackMode);
    t.Add("ShowOption", &HackedModeOption::ShowOption);
    t.Add("HideOption", &HackedModeOption::HideOption);
    t.Add("ScreenChangeDown", &HackedModeOption::ScreenChangeDown);
    t.Add("ScreenChangeReset", &HackedModeOption::ScreenChangeReset);
}

// Inside a canvas the option's place is its anchored position; elsewhere its local position.
Vec3 HackedModeOption::Position() const {
    if (const auto* rect = gameObject().GetComponent<RectTransform>())
        return Vec3(rect->anchoredPosition.x, rect->anchoredPosition.y, 0);
    return transform().localPosition();
}

// Must choose the same kind of coordinates as Position, since a place read by one is later written
// back by the other. In a canvas the z value is dropped.
void HackedModeOption::SetPosition(Vec3 p) {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(Vec2(p.x, p.y));
        return;
    }
    transform().SetLocalPosition(p);
}

void HackedModeOption::Start() {
    // The mode is off after every start, whatever value was loaded for hackModeEnabled.
    TurnOffHackMode();
    // Read before anything lowers the option, because ScreenChangeReset returns to this place.
    originalPosition = Position();
    // The canvas's height in its own units: the screen over the scaler's factor (a canvas is laid out only
    // when drawn, so its rectangle may not be known yet).
    float canvasHeight = 0;
    if (const Canvas* canvas = gameObject().GetComponentInParent<Canvas>()) {
        if (const auto* scaler = canvas->gameObject().GetComponent<CanvasScaler>()) {
            const float factor = scaler->ScaleFactor(Screen::Size());
            // A screen 1440 pixels high with a factor of 1.5 gives 960 canvas units. A factor of
            // zero gives height 0 instead of a division by zero.
            canvasHeight = factor > 0 ? static_cast<float>(Screen::Height()) / factor : 0;
        } else if (const auto* rect = canvas->gameObject().GetComponent<RectTransform>()) {
            canvasHeight = rect->size().y;
        }
    }
    Log::Info("Screen Height: " + ToText(Screen::Height()));
    Log::Info("Canvas pixel Rect: " + ToText(canvasHeight));
    // screenDiff is a share of half the canvas height: with 960 units and a share of 0.5 the
    // dropped y is 0.5 * -480 = -240.
    droppedPosition = screenDiff * (-0.5f * canvasHeight);
}

// Both calls get the same delay, so the option appears already bound for its dropped place. The
// strings must match the operation names above.
void HackedModeOption::StartHackedModeDown(float delay) {
    Invoke("ShowOption", delay);
    Invoke("ScreenChangeDown", delay);
}

void HackedModeOption::SetVisible(bool visible) {
    if (Label* caption = text.Get()) caption->gameObject().SetActive(visible);
    if (Image* box = checkBox.Get()) {
        box->gameObject().SetActive(visible);
        // The box takes pointer hits only while it is shown.
        box->raycastTarget = visible;
    }
    // The tick is switched as a component, not as an object, and depends on the mode as well as on
    // visibility.
    if (Graphic* tick = check.Get()) tick->SetEnabled(visible && hackModeEnabled);
}

void HackedModeOption::ShowOption() {
    SetVisible(true);
}

// Hiding also undoes the drop, so a later ShowOption alone brings the option back at its original
// place.
void HackedModeOption::HideOption() {
    ScreenChangeReset();
    SetVisible(false);
}

void HackedModeOption::ScreenChangeDown() {
    const Vec3 p = Position();
    // The y is set outright and x is kept, so repeated calls do not move the option further;
    // GeneralsSelection makes one on each selection that has an info box.
    SetPosition(Vec3(p.x, droppedPosition, 0));
}

void HackedModeOption::ScreenChangeReset() {
    SetPosition(originalPosition);
}

void HackedModeOption::SwapHackMode() {
    SoundEffectsManager* sounds = SoundEffectsManager::Instance();
    // The sound is picked by the state before the change: a mode that is on plays the
    // `deactivated` clip.
    if (hackModeEnabled) {
        if (sounds && deactivated) sounds->PlayUISound(deactivated, 0.2f);
        TurnOffHackMode();
    } else {
        if (sounds && activated) sounds->PlayUISound(activated, 0.2f);
        TurnOnHackMode();
    }
    // Runs after the flag has changed, so bound actions that read hackModeEnabled see the new
    // state.
    UiBinding::InvokeAll(onToggled);
}

void HackedModeOption::TurnOnHackMode() {
    if (Label* caption = text.Get()) caption->SetColor(activedColor);
    if (Image* box = checkBox.Get()) box->SetColor(activedColor);
    if (Graphic* tick = check.Get()) tick->SetEnabled(true);
    hackModeEnabled = true;
}

void HackedModeOption::TurnOffHackMode() {
    // Caption and box go to plain white, not to colours remembered from the scene.
    if (Label* caption = text.Get()) caption->SetColor(Color::White());
    if (Image* box = checkBox.Get()) box->SetColor(Color::White());
    if (Graphic* tick = check.Get()) tick->SetEnabled(false);
    hackModeEnabled = false;
}

} // namespace tf::game
