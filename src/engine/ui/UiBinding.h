#pragma once
// UiBinding: one entry of a callback list bound by scene data, called by name through the engine's named
// operations (TypeInfo.h):
//   {"target": "Path#Component" or "Path", "op": "OperationName", "arg": "text" | 3 | 1.5 | true}
// The target is a reference resolved by the object loader (a path from the layout's root, "@Template"...):
// with "#Component" the operation is called on that component, without it on every component of the object
// that has it. Without "arg" the list's caller supplies the argument (a toggle's new value, a scroll
// position) or none.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

namespace tf {

// Reads and writes an operation argument (a JSON string, integer, number or boolean).
template <> struct FieldCodec<OpArg> { static void Visit(FieldVisitor& v, const char* name, OpArg& arg); };

struct UiBinding {
    RefBase target; // a GameObject or a component
    std::string op;
    OpArg arg;

    void VisitFields(FieldVisitor& v);
    // Calls the operation; `fallback` is the argument when the binding has none. Logs a warning and
    // returns false when the target is gone or has no such operation.
    bool Invoke(const OpArg& fallback = {}) const;

    // Calls every binding of a list in order.
    static void InvokeAll(const std::vector<UiBinding>& list, const OpArg& fallback = {});
};

} // namespace tf
