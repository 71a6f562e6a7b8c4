/*
 * Lets the HUD work with panels it knows only as plain components, by looking up types, operations
 * and reference fields by name. Field access runs through the panel's own VisitFields: a small
 * visitor ignores the other kinds of field and stops at the first reference with the wanted name.
 * SetRef and GetRef share that visitor, one writing and the other reading.
 */
#include "game/presentation/hud/PanelLinks.h"

#include "engine/core/GameObject.h"

namespace tf::game {

namespace {

// Finds one top-level reference field by name and points it at the target.
class RefSetter : public FieldVisitor {
public:
    RefSetter(std::string_view field, Object* target, bool readOnly = false)
        : field_(field), target_(target), readOnly_(readOnly) {}
    bool done = false;
    Object* found = nullptr;

    void Bool(const char*, bool&) override {}
    void Int(const char*, int&) override {}
    void Float(const char*, float&) override {}
    void Double(const char*, double&) override {}
    void String(const char*, std::string&) override {}
    void Vector2(const char*, Vec2&) override {}
    void Vector3(const char*, Vec3&) override {}
    void ColorField(const char*, Color&) override {}
    void EnumField(const char*, int&, const EnumInfo&) override {}
    void RefField(const char* name, RefBase& r, const RefTargetInfo& info) override {
        if (done || !name || field_ != name) return;
        // Reading ends before the write below; otherwise the null target that GetRef passes would
        // clear the field.
        if (readOnly_) {
            found = r.GetObject();
            done = true;
            return;
        }
        Object* candidate = target_;
        // A GameObject field given a component takes the component's object, and the other way round.
        if (info.wantsGameObject) {
            if (auto* c = dynamic_cast<Component*>(target_)) candidate = &c->gameObject();
        }
        // A target of the wrong type leaves the field and done untouched, so SetRef returns false.
        // A null target skips the type check and clears the field, which counts as success.
        if (candidate && !info.accepts(candidate)) return;
        r.Reset(candidate);
        done = true;
    }
    bool BeginStruct(const char*) override { return false; }
    void EndStruct() override {}
    bool BeginArray(const char*, size_t&) override { return false; }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndArray() override {}

private:
    std::string_view field_;
    Object* target_;
    bool readOnly_;
};

} // namespace

Component* PanelLinks::ComponentNamed(const GameObject* object, std::string_view typeName) {
    if (!object) return nullptr;
    for (const auto& c : object->Components()) {
        // Components already marked for destruction are passed over, so a live one further on can
        // still match.
        if (c->IsDestroyPending()) continue;
        // Walking up the bases lets a derived component match its base's name; the order on the
        // object decides between several matches.
        for (const TypeInfo* t = &c->Type(); t; t = t->Base())
            if (t->Name() == typeName) return c.get();
    }
    return nullptr;
}

bool PanelLinks::Call(const Ref<Component>& panel, std::string_view op, const OpArg& arg) {
    Component* c = panel.Get();
    if (!c || !c->HasOperation(op)) return false;
    return c->CallOperation(op, arg);
}

bool PanelLinks::SetRef(Component* panel, std::string_view field, Object* target) {
    if (!panel) return false;
    RefSetter setter(field, target);
    panel->VisitFields(setter);
    return setter.done;
}

Object* PanelLinks::GetRef(Component* panel, std::string_view field) {
    if (!panel) return nullptr;
    RefSetter reader(field, nullptr, true);
    panel->VisitFields(reader);
    // Null means either that no such field exists or that the field is empty; callers cannot tell
    // the two apart.
    return reader.found;
}

} // namespace tf::game
