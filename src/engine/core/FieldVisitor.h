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
//
// Numbers from data declare the range they make sense in, with the field:
//
//   v("health", health, Range{1, 1e6});                       // 1 to 1,000,000
//   v("speed", speed, Range::From(0, 50));                    // 0 to 50
//   v("lifeSpan", lifeSpan, Range::Above(0).Says("seconds above 0"));
//   v("maxHpPerAge", maxHpPerAge, Range{1, 1e6});             // every element of a list
//
// A value outside its range is refused at load (file, JSON path, the allowed range, the value found); other
// visitors ignore the range. Ranges apply to int, float, double, Vec2/Vec3 (each coordinate) and vectors of
// them.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {

class FieldVisitor;

// The values a number read from data may take. `min`/`max` are included unless `aboveMin` (then `min` itself
// is refused: "above 0"). `says` is how an error names the range ("seconds above 0"); without it the error
// reads "a number from MIN to MAX".
struct Range {
    static constexpr double kLargest = 1e9; // no count, cost or time in this game's data comes near it
    double min = -kLargest;
    double max = kLargest;
    bool aboveMin = false;
    const char* says = nullptr;

    static constexpr Range From(double lo, double hi = kLargest) { return Range{lo, hi, false, nullptr}; }
    static constexpr Range Above(double lo, double hi = kLargest) { return Range{lo, hi, true, nullptr}; }
    constexpr Range Says(const char* text) const { return Range{min, max, aboveMin, text}; }
    constexpr bool Contains(double x) const { return (aboveMin ? x > min : x >= min) && x <= max; }
    std::string Describe() const;
};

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
    // Called right after a ranged number was visited, with its `count` coordinates (1 for a plain number):
    // a reader refuses values outside `range`; other visitors ignore it.
    virtual void Limit(const char* name, const double* values, size_t count, const Range& range) {
        (void)name, (void)values, (void)count, (void)range;
    }

    template <class T> void operator()(const char* name, T& value) {
        FieldCodec<T>::Visit(*this, name, value);
    }
    template <class T> void operator()(const char* name, T& value, const Range& range);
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

// Ranged numbers: the value is visited as usual, then handed to Limit.
template <class T, class = void> struct RangedFieldCodec;
template <class T> struct RangedFieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Visit(FieldVisitor& v, const char* n, T& x, const Range& r) {
        FieldCodec<T>::Visit(v, n, x);
        const double d = static_cast<double>(x);
        v.Limit(n, &d, 1, r);
    }
};
template <> struct RangedFieldCodec<Vec2> {
    static void Visit(FieldVisitor& v, const char* n, Vec2& x, const Range& r) {
        FieldCodec<Vec2>::Visit(v, n, x);
        const double d[2] = {x.x, x.y};
        v.Limit(n, d, 2, r);
    }
};
template <> struct RangedFieldCodec<Vec3> {
    static void Visit(FieldVisitor& v, const char* n, Vec3& x, const Range& r) {
        FieldCodec<Vec3>::Visit(v, n, x);
        const double d[3] = {x.x, x.y, x.z};
        v.Limit(n, d, 3, r);
    }
};
template <class T> struct RangedFieldCodec<std::vector<T>> {
    static void Visit(FieldVisitor& v, const char* n, std::vector<T>& vec, const Range& r) {
        size_t size = vec.size();
        if (!v.BeginArray(n, size)) return;
        if (size != vec.size()) vec.resize(size);
        for (size_t i = 0; i < vec.size(); ++i) {
            v.BeginElement(i);
            RangedFieldCodec<T>::Visit(v, nullptr, vec[i], r);
            v.EndElement();
        }
        v.EndArray();
    }
};

template <class T> void FieldVisitor::operator()(const char* name, T& value, const Range& range) {
    RangedFieldCodec<T>::Visit(*this, name, value, range);
}

} // namespace tf
