#pragma once
// Field declarations. Each component (and each plain data struct) declares its fields once:
//
//   void Unit::VisitFields(FieldVisitor& v) {
//       Super::VisitFields(v);
//       v("health", health);
//       v("target", target);          // a Ref<BaseUnit>
//       v("attacks", attacks);        // std::vector<AttackData>, AttackData has its own VisitFields
//   }
//
// The same declaration serves loading from JSON (errors name file, path, expected and found), state dumps,
// and any other walk over the fields. Supported kinds: bool, int, float, double, std::string, Vec2, Vec3,
// Color, enums with TF_ENUM_NAMES, Ref<T>, std::vector of any supported kind, and structs with VisitFields.
// Other types plug in by specialising FieldCodec<T>.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {

class FieldVisitor;

template <class T, class = void>
struct FieldCodec; // specialise for custom kinds: static void Visit(FieldVisitor&, const char* name, T&)

// Accepts a candidate target for a Ref field (a dynamic type check) and names the expected type.
struct RefTargetInfo {
    bool (*accepts)(Object*);
    const char* typeName;
    bool wantsGameObject; // Ref<GameObject> (else a component type)
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // A null name means "the current array element".
    virtual void Bool(const char* name, bool& v) = 0;
    virtual void Int(const char* name, int& v) = 0;
    virtual void Float(const char* name, float& v) = 0;
    virtual void Double(const char* name, double& v) = 0;
    virtual void String(const char* name, std::string& v) = 0;
    virtual void Vector2(const char* name, Vec2& v) = 0;
    virtual void Vector3(const char* name, Vec3& v) = 0;
    virtual void ColorField(const char* name, Color& v) = 0;
    virtual void EnumField(const char* name, int& v, const EnumInfo& info) = 0;
    virtual void RefField(const char* name, RefBase& r, const RefTargetInfo& target) = 0;
    // Structs: Begin returns false to skip the struct (for example when the data does not mention it).
    virtual bool BeginStruct(const char* name) = 0;
    virtual void EndStruct() = 0;
    // Arrays: `size` holds the current size; the visitor may change it (the container is resized to it),
    // then each element is visited between BeginElement/EndElement.
    virtual bool BeginArray(const char* name, size_t& size) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndArray() = 0;

    template <class T> void operator()(const char* name, T& value) {
        FieldCodec<T>::Visit(*this, name, value);
    }
};

template <> struct FieldCodec<bool> {
    static void Visit(FieldVisitor& v, const char* n, bool& x) { v.Bool(n, x); }
};
template <> struct FieldCodec<int> {
    static void Visit(FieldVisitor& v, const char* n, int& x) { v.Int(n, x); }
};
template <> struct FieldCodec<float> {
    static void Visit(FieldVisitor& v, const char* n, float& x) { v.Float(n, x); }
};
template <> struct FieldCodec<double> {
    static void Visit(FieldVisitor& v, const char* n, double& x) { v.Double(n, x); }
};
template <> struct FieldCodec<std::string> {
    static void Visit(FieldVisitor& v, const char* n, std::string& x) { v.String(n, x); }
};
template <> struct FieldCodec<Vec2> {
    static void Visit(FieldVisitor& v, const char* n, Vec2& x) { v.Vector2(n, x); }
};
template <> struct FieldCodec<Vec3> {
    static void Visit(FieldVisitor& v, const char* n, Vec3& x) { v.Vector3(n, x); }
};
template <> struct FieldCodec<Color> {
    static void Visit(FieldVisitor& v, const char* n, Color& x) { v.ColorField(n, x); }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Visit(FieldVisitor& v, const char* n, E& x) {
        int i = static_cast<int>(x);
        if constexpr (EnumTraits<E>::kHasNames) {
            v.EnumField(n, i, EnumTraits<E>::Info());
        } else {
            v.Int(n, i);
        }
        x = static_cast<E>(i);
    }
};

class GameObject;

template <class T> struct FieldCodec<Ref<T>> {
    static bool Accepts(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
    static void Visit(FieldVisitor& v, const char* n, Ref<T>& r) {
        static const RefTargetInfo info{&Accepts, typeid(T).name(), std::is_same_v<T, GameObject>};
        v.RefField(n, r, info);
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static void Visit(FieldVisitor& v, const char* n, std::vector<T>& vec) {
        size_t size = vec.size();
        if (!v.BeginArray(n, size)) return;
        if (size != vec.size()) vec.resize(size);
        for (size_t i = 0; i < vec.size(); ++i) {
            v.BeginElement(i);
            FieldCodec<T>::Visit(v, nullptr, vec[i]);
            v.EndElement();
        }
        v.EndArray();
    }
};

// Plain structs that declare `void VisitFields(FieldVisitor&)`.
template <class T>
    struct FieldCodec < T,
    std::enable_if_t < std::is_class_v<T>&& requires(T& t, FieldVisitor& fv) {
    t.VisitFields(fv);
} >> {static void Visit(FieldVisitor & v, const char* n, T& x){if (!v.BeginStruct(n)) return;
x.VisitFields(v);
v.EndStruct();
} // namespace tf
}
;

} // namespace tf
