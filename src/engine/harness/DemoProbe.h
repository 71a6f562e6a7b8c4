#pragma once
// The demo scene's component: moves its object, turns back at a bound, counts what it sees of the input and
// reports its position to the log on a repeating delayed call. Its counters make input timing visible in
// state dumps (a key action must show exactly one frame held).
#include <string>

#include "engine/core/Component.h"

namespace tf {

class DemoProbe : public Component {
    TF_COMPONENT(DemoProbe, Component)
public:
    Vec3 velocity;   // world units per second of game time
    float bound = 6; // |x| beyond which the probe turns back
    std::string key = "Space";
    float reportEvery = 0; // seconds between "DemoProbe ... at" log lines; 0 never
    int frames = 0;        // Update calls
    int keyDowns = 0;      // frames with `key` pressed this frame
    int keyHeldFrames = 0; // frames with `key` held
    int keyUps = 0;        // frames with `key` released this frame
    int pointerDowns = 0;
    int pointerUps = 0;
    Vec2 lastPointer; // screen pixels of the last pointer press

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DemoProbe>& t);

    void Start() override;
    void Update() override;
    void Report();
};

} // namespace tf
