#pragma once
// A component with one field of every kind the loader reads (numbers, text, vectors, colour, enum, lists,
// nested structs, references to objects and components), so the object-loader fuzz target reaches all of
// JsonReader and the reference resolution.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tf::fuzz {

enum class Shade { Light, Dark };

} // namespace tf::fuzz

TF_ENUM_NAMES(tf::fuzz::Shade, {"Light", 0}, {"Dark", 1})

namespace tf::fuzz {

struct Stage {
    float seconds = 0;
    std::string label;
    std::vector<int> steps;
    void VisitFields(FieldVisitor& v) {
        v("seconds", seconds);
        v("label", label);
        v("steps", steps);
    }
};

class FuzzPart : public Component {
    TF_COMPONENT(FuzzPart, Component)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double weight = 0;
    std::string text;
    Vec2 offset;
    Vec3 size;
    Color tint;
    Shade shade = Shade::Light;
    std::vector<float> curve;
    std::vector<Stage> stages;
    Stage main;
    Ref<GameObject> target;
    Ref<FuzzPart> partner;
    std::vector<Ref<GameObject>> others;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("weight", weight);
        v("text", text);
        v("offset", offset);
        v("size", size);
        v("tint", tint);
        v("shade", shade);
        v("curve", curve);
        v("stages", stages);
        v("main", main);
        v("target", target);
        v("partner", partner);
        v("others", others);
    }
};

} // namespace tf::fuzz
