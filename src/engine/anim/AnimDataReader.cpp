/*
 * Reads members of a parsed JSON object as engine values, ending either in a converted value or in
 * an exception. Numbers looked up by key pass from Number through AsNumber to Check; Int goes to
 * Check by itself, and vectors and colour arrays call AsNumber per element with the index added to
 * the path. String and Number without a default throw on a missing member, while getters with one
 * return it unchecked. Callers should confirm the object with Object first, because find on a
 * non-object finds nothing and looks like a missing member.
 */
#include "engine/anim/AnimDataReader.h"

#include <cmath>

#include "engine/core/FieldRanges.h"
#include "engine/core/JsonFields.h"

namespace tf {

using nlohmann::json;

// Does not return, so getters can use the value right after a type test, and Int needs no return
// after its last line.
void AnimDataReader::Fail(const std::string& path, const std::string& expected, const json& found) const {
    throw DataError(file_, path, expected, DescribeJson(found));
}

void AnimDataReader::FailText(const std::string& path, const std::string& expected,
                              const std::string& found) const {
    throw DataError(file_, path, expected, found);
}

const json& AnimDataReader::Object(const json& j, const std::string& path) const {
    if (!j.is_object()) Fail(path, "an object", j);
    return j;
}

// A null that is present does not count as absent: it fails the type check even for an optional
// field. The returned pointer looks into obj and lives no longer than it does.
const json* AnimDataReader::Array(const json& obj, const char* key, const std::string& path,
                                  bool required) const {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) FailText(path + "/" + key, "an array", "nothing (the field is required)");
        return nullptr;
    }
    if (!it->is_array()) Fail(path + "/" + key, "an array", *it);
    return &*it;
}

// A caller must extend known when it starts to read a new field, or files that use the field are
// refused.
void AnimDataReader::OnlyKeys(const json& obj, const std::string& path,
                              std::initializer_list<const char*> known) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || it.key() == k;
        if (!ok) FailText(path + "/" + it.key(), "a known field", "unknown field \"" + it.key() + "\"");
    }
}

std::string AnimDataReader::String(const json& obj, const char* key, const std::string& path) const {
    auto it = obj.find(key);
    if (it == obj.end()) FailText(path + "/" + key, "a string", "nothing (the field is required)");
    if (!it->is_string()) Fail(path + "/" + key, "a string", *it);
    return it->get<std::string>();
}

float AnimDataReader::Number(const json& obj, const char* key, const std::string& path,
                             const Range& range) const {
    auto it = obj.find(key);
    if (it == obj.end()) FailText(path + "/" + key, "a number", "nothing (the field is required)");
    return AsNumber(*it, path + "/" + key, range);
}

std::string AnimDataReader::String(const json& obj, const char* key, const std::string& path,
                                   const std::string& def) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_string()) Fail(path + "/" + key, "a string", *it);
    return it->get<std::string>();
}

float AnimDataReader::Number(const json& obj, const char* key, const std::string& path, float def,
                             const Range& range) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    return AsNumber(*it, path + "/" + key, range);
}

int AnimDataReader::Int(const json& obj, const char* key, const std::string& path, int def,
                        const Range& range) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    const std::string p = path + "/" + key;
    if (it->is_number_integer() || it->is_number_float()) {
        const double d = it->get<double>();
        // Whole floats are accepted, so 3.0 gives 3 while 2.5 falls through to the error. The
        // magnitude test keeps the cast within int, and turns away 2147483647 itself.
        if (std::floor(d) == d && std::fabs(d) < 2147483647.0) {
            Check(d, *it, p, range);
            return static_cast<int>(d);
        }
    }
    Fail(p, "an integer", *it);
}

bool AnimDataReader::Bool(const json& obj, const char* key, const std::string& path, bool def) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_boolean()) Fail(path + "/" + key, "true or false", *it);
    return it->get<bool>();
}

Color AnimDataReader::ColorValue(const json& obj, const char* key, const std::string& path, Color def) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    return AsColor(*it, path + "/" + key);
}

Vec2 AnimDataReader::Vector2(const json& obj, const char* key, const std::string& path, Vec2 def,
                             const Range& range) const {
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    const std::string p = path + "/" + key;
    if (!it->is_array() || it->size() != 2) Fail(p, "an array of 2 numbers [x, y]", *it);
    return {AsNumber((*it)[0], p + "/0", range), AsNumber((*it)[1], p + "/1", range)};
}

void AnimDataReader::Check(double value, const json& v, const std::string& path, const Range& range) const {
    if (NumberAudit* audit = NumberAudit::Current()) {
        audit->Read(file_, path);
        // Compared by address, not by contents: an equal Range built elsewhere would still be
        // audited as ranged. The audit is told before the test below, so it hears of refused
        // numbers too.
        if (&range != &kAnyNumber) audit->Ranged(file_, path);
    }
    if (!range.Contains(value)) Fail(path, range.Describe(), v);
}

float AnimDataReader::AsNumber(const json& v, const std::string& path, const Range& range) const {
    if (!v.is_number()) Fail(path, "a number", v);
    double d = v.get<double>();
    // 3.0e38 lies a little under the largest float, so the cast at the end cannot overflow. The
    // range is tested on the double, before rounding.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail(path, "a finite 32-bit number", v);
    Check(d, v, path, range);
    return static_cast<float>(d);
}

Color AnimDataReader::AsColor(const json& v, const std::string& path) const {
    Color c;
    if (v.is_string()) {
        if (!Color::FromHex(v.get_ref<const std::string&>().c_str(), c))
            Fail(path, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
        return c;
    }
    // The size is settled before indexing, and three channels get an alpha of 1.
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        Fail(path, "a colour [r, g, b, a] or \"#RRGGBBAA\"", v);
    // Each channel is a share of full strength.
    c = {AsNumber(v[0], path + "/0", ranges::kShare), AsNumber(v[1], path + "/1", ranges::kShare),
         AsNumber(v[2], path + "/2", ranges::kShare),
         v.size() == 4 ? AsNumber(v[3], path + "/3", ranges::kShare) : 1.f};
    return c;
}

} // namespace tf
