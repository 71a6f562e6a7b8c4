#include "engine/ui/UiBinding.h"

#include "engine/core/DataError.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace tf {

void FieldCodec<OpArg>::Visit(FieldVisitor& v, const char* name, OpArg& arg) {
    if (dynamic_cast<JsonReader*>(&v)) {
        // The reader checks the JSON type of each kind; try them in turn, the last error reports a mismatch.
        // An absent field leaves the value alone: a sentinel string tells absence apart.
        static const std::string kAbsent = "\x01(absent)";
        try {
            std::string s = kAbsent;
            v.String(name, s);
            if (s != kAbsent) arg = OpArg(s);
            return;
        } catch (const DataError&) {
        }
        bool isInt = true;
        int i = 0;
        try {
            v.Int(name, i);
        } catch (const DataError&) {
            isInt = false;
        }
        if (isInt) {
            const double d = i;
            v.Limit(name, &d, 1, ranges::kArgument);
            arg = OpArg(i);
            return;
        }
        bool isFloat = true;
        float f = 0;
        try {
            v.Float(name, f);
        } catch (const DataError&) {
            isFloat = false;
        }
        if (isFloat) {
            const double d = f;
            v.Limit(name, &d, 1, ranges::kArgument);
            arg = OpArg(f);
            return;
        }
        bool b = false;
        v.Bool(name, b); // throws, naming the field, for anything else (arrays, objects, null)
        arg = OpArg(b);
        return;
    }
    // Other visitors (dumps, copies): by the held kind.
    switch (arg.value.index()) {
    case 1:
        v.String(name, std::get<std::string>(arg.value));
        break;
    case 2:
        v.Int(name, std::get<int>(arg.value));
        break;
    case 3:
        v.Float(name, std::get<float>(arg.value));
        break;
    case 4:
        v.Bool(name, std::get<bool>(arg.value));
        break;
    default:
        break;
    }
}

namespace {

bool AcceptsAny(Object* o) {
    return o != nullptr;
}

} // namespace

void UiBinding::VisitFields(FieldVisitor& v) {
    // wantsGameObject: "Path" names the object itself, "Path#Type" one of its components.
    static const RefTargetInfo kAnyTarget{&AcceptsAny, "GameObject or component", true};
    v.RefField("target", target, kAnyTarget);
    v("op", op);
    v("arg", arg);
}

bool UiBinding::Invoke(const OpArg& fallback) const {
    const OpArg& a = arg.Empty() ? fallback : arg;
    Object* t = target.GetObject();
    if (!t) {
        Log::Warning("UI binding \"" + op + "\": its target no longer exists; nothing called");
        return false;
    }
    if (auto* c = dynamic_cast<Component*>(t)) return c->CallOperation(op, a);
    if (auto* o = dynamic_cast<GameObject*>(t)) {
        if (o->SendOperation(op, a)) return true;
        Log::Warning("UI binding: no component of \"" + o->name + "\" has the operation \"" + op + "\"");
        return false;
    }
    return false;
}

void UiBinding::InvokeAll(const std::vector<UiBinding>& list, const OpArg& fallback) {
    // A copy: an operation may change the list (a button rebinding itself).
    std::vector<UiBinding> snapshot = list;
    for (const UiBinding& b : snapshot)
        b.Invoke(fallback);
}

} // namespace tf
