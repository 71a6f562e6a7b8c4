/*
 * Reads operation arguments in the type a callee wants and looks up component types and their
 * operations by name. The OpArg readers try the possible stored types in turn and convert, with an
 * empty argument giving an empty string, zero or false. TypeRegistry leads from a name to a
 * TypeInfo, which creates instances and finds operations.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace tf {

std::string OpArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return ToText(*f);
    if (auto* b = std::get_if<bool>(&value)) return ToText(*b);
    return {};
}

int OpArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    // Leading digits count and other text gives 0: "12abc" reads as 12.
    if (auto* s = std::get_if<std::string>(&value)) return std::atoi(s->c_str());
    return 0;
}

float OpArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&value)) return static_cast<float>(std::atof(s->c_str()));
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.f : 0.f;
    return 0.f;
}

bool OpArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<int>(&value)) return *i != 0;
    if (auto* f = std::get_if<float>(&value)) return *f != 0.f;
    // Just these three spellings are true, so "TRUE" and "yes" read as false.
    if (auto* s = std::get_if<std::string>(&value)) return *s == "true" || *s == "True" || *s == "1";
    return false;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    return factory_ ? factory_() : nullptr;
}

// Starts at the most derived type, so a derived class's operation hides a base operation of the
// same name.
const OpFn* TypeInfo::FindOp(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        auto it = t->ops_.find(name);
        if (it != t->ops_.end()) return &it->second;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry r;
    return r;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

} // namespace tf
