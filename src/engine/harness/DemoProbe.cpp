/*
 * Moves an object by its velocity each frame, turning it back in x at the bound, and counts the
 * key and pointer events seen in that same frame. Start schedules Report by the name that
 * DeclareOperations adds, so the two strings must stay equal.
 */
#include "engine/harness/DemoProbe.h"

#include <cmath>

#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf {

TF_DEFINE_COMPONENT(DemoProbe)

void DemoProbe::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("velocity", velocity, ranges::kMotion);
    v("bound", bound);
    v("key", key);
    v("reportEvery", reportEvery);
    v("frames", frames);
    v("keyDowns", keyDowns);
    v("keyHeldFrames", keyHeldFrames);
    v("keyUps", keyUps);
    v("pointerDowns", pointerDowns);
    v("pointerUps", pointerUps);
    v("lastPointer", lastPointer);
}

void DemoProbe::DeclareOperations(OpTable<DemoProbe>& t) {
    t.Add("Report", &DemoProbe::Report);
}

void DemoProbe::Start() {
    if (reportEvery > 0) InvokeRepeating("Report", reportEvery, reportEvery);
}

void DemoProbe::Update() {
    ++frames;
    Transform& t = transform();
    Vec3 p = t.position() + velocity * Time::DeltaTime();
    // The sign test turns only outward motion. With bound 6 and velocity.x 3, x = 6.02 gives a
    // positive product and flips to -3; if the next x is still 6.01, the product is negative and
    // the probe keeps heading back.
    if (std::fabs(p.x) > bound && p.x * velocity.x > 0) {
        velocity.x = -velocity.x;
        Log::Info("DemoProbe " + gameObject().name + " turned at x=" + ToText(p.x));
    }
    t.SetPosition(p);

    KeyCode k = KeyFromName(key);
    if (Input::GetKeyDown(k)) {
        ++keyDowns;
        Log::Info("DemoProbe " + gameObject().name + " saw " + key + " pressed");
    }
    if (Input::GetKey(k)) ++keyHeldFrames;
    if (Input::GetKeyUp(k)) ++keyUps;
    if (Input::GetMouseButtonDown(0)) {
        ++pointerDowns;
        lastPointer = Input::MousePosition();
    }
    if (Input::GetMouseButtonUp(0)) ++pointerUps;
}

void DemoProbe::Report() {
    Vec3 p = transform().position();
    Log::Info("DemoProbe " + gameObject().name + " at x=" + ToText(p.x) + " y=" + ToText(p.y));
}

} // namespace tf
