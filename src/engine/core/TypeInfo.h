#pragma once
// Run-time type information for components: name, base type, factory, named operations.
//
// Operations are what delayed calls, animation events and UI bindings call by name ("SpawnUnit",
// "DealDamage"); they take no argument or one string, int, float or bool argument.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace tf {

class Component;
class Object;

// The optional argument of an operation call.
struct OpArg {
    std::variant<std::monostate, std::string, int, float, bool> value;
    OpArg() = default;
    OpArg(std::string s) : value(std::move(s)) {}
    OpArg(const char* s) : value(std::string(s)) {}
    OpArg(int i) : value(i) {}
    OpArg(float f) : value(f) {}
    OpArg(bool b) : value(b) {}
    bool Empty() const { return value.index() == 0; }
    std::string AsString() const;
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
};

using OpFn = std::function<void(Component&, const OpArg&)>;

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}
    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    // Creates a default instance, or null for abstract types.
    std::unique_ptr<Component> Create() const;
    bool CanCreate() const { return static_cast<bool>(factory_); }
    // Looks the operation up along the base chain.
    const OpFn* FindOp(std::string_view name) const;
    void AddOp(std::string name, OpFn fn) { ops_[std::move(name)] = std::move(fn); }
    void SetFactory(std::function<std::unique_ptr<Component>()> f) { factory_ = std::move(f); }

private:
    std::string name_;
    const TypeInfo* base_;
    // Looked up by string_view without making a string (animation events call by name every step).
    struct OpNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::function<std::unique_ptr<Component>()> factory_;
    std::unordered_map<std::string, OpFn, OpNameHash, std::equal_to<>> ops_;
};

// Passed to a component class's static `DeclareOperations(OpTable<Class>&)`.
template <class C> class OpTable {
public:
    explicit OpTable(TypeInfo& info) : info_(info) {}
    void Add(const char* name, void (C::*fn)()) {
        info_.AddOp(name, [fn](Component& c, const OpArg&) { (static_cast<C&>(c).*fn)(); });
    }
    void Add(const char* name, void (C::*fn)(const std::string&)) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(a.AsString()); });
    }
    void Add(const char* name, void (C::*fn)(std::string)) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(a.AsString()); });
    }
    void Add(const char* name, void (C::*fn)(int)) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(a.AsInt()); });
    }
    void Add(const char* name, void (C::*fn)(float)) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(a.AsFloat()); });
    }
    void Add(const char* name, void (C::*fn)(bool)) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { (static_cast<C&>(c).*fn)(a.AsBool()); });
    }
    // Anything else: a lambda taking (C&, const OpArg&).
    void Add(const char* name, std::function<void(C&, const OpArg&)> fn) {
        info_.AddOp(name, [fn](Component& c, const OpArg& a) { fn(static_cast<C&>(c), a); });
    }

private:
    TypeInfo& info_;
};

// Maps the type names used in data files to classes. Filled in one place per layer
// (RegisterEngineTypes, RegisterGameTypes).
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    void Add(const TypeInfo& info) { byName_[info.Name()] = &info; }
    template <class T> void Register() { Add(T::StaticType()); }
    const TypeInfo* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, const TypeInfo*> byName_;
};

namespace detail {
template <class C> TypeInfo MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeInfo info(name, base);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        info.SetFactory([] { return std::unique_ptr<Component>(new C()); });
    if constexpr (requires(OpTable<C> & t) { C::DeclareOperations(t); }) {
        OpTable<C> table(info);
        C::DeclareOperations(table);
    }
    return info;
}
} // namespace detail

} // namespace tf

// In the class body of every component (first line, before `public:` members):
//   TF_COMPONENT(Unit, BaseUnit)
// and once in its .cpp:  TF_DEFINE_COMPONENT(Unit)
// A class may declare `static void DeclareOperations(tf::OpTable<Unit>& t)` to expose named operations.
#define TF_COMPONENT(Class, BaseClass)                                                                       \
public:                                                                                                      \
    using Super = BaseClass;                                                                                 \
    static const ::tf::TypeInfo& StaticType();                                                               \
    const ::tf::TypeInfo& Type() const override {                                                            \
        return StaticType();                                                                                 \
    }                                                                                                        \
    std::unique_ptr<::tf::Component> CloneComponent() const override {                                       \
        return CloneAs<Class>(*this);                                                                        \
    }                                                                                                        \
    unsigned FrameCallbacks() const override {                                                               \
        return ::tf::detail::FrameCallbackBits<decltype(&Class::Start), decltype(&Class::FixedUpdate),       \
                                               decltype(&Class::Update), decltype(&Class::LateUpdate)>();    \
    }                                                                                                        \
                                                                                                             \
private:

#define TF_DEFINE_COMPONENT(Class)                                                                           \
    const ::tf::TypeInfo& Class::StaticType() {                                                              \
        static const ::tf::TypeInfo info = ::tf::detail::MakeTypeInfo<Class>(#Class, &Super::StaticType());  \
        return info;                                                                                         \
    }
