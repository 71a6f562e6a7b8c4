/*
 * Moves declared fields between C++ values and JSON, with a stack of frames that marks the current
 * object, array or element. On reading, text is parsed into a document, each field call looks its
 * key up in the top frame, checks type and width, and assigns the value; an absent key leaves the
 * caller's value alone. Limit then checks values already read, and EndStruct rejects keys nobody
 * asked for. Problems end in a DataError with file and path. Writing walks the same visitor calls
 * but fills slots of an output document. Begin and End calls must pair up on both sides.
 */
#include "engine/core/JsonFields.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"

namespace tf {

using nlohmann::json;

std::string DescribeJson(const json& j) {
    switch (j.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return std::string("boolean ") + (j.get<bool>() ? "true" : "false");
    case json::value_t::string: {
        std::string s = j.get<std::string>();
        // Long strings are cut to 40 bytes so that an error message stays readable.
        if (s.size() > 40) s = s.substr(0, 40) + "...";
        return "string \"" + s + "\"";
    }
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return "number " + j.dump();
    case json::value_t::object:
        return "object";
    case json::value_t::array:
        return "array of " + std::to_string(j.size());
    default:
        return "invalid value";
    }
}

namespace {

std::string JsonFieldsNumberText(double x) {
    // Whole numbers are printed in full, since %g keeps six digits: 16777216 would come out as
    // 1.67772e+07. The 1e15 bound keeps the cast within long long and sends infinities to %g.
    if (std::floor(x) == x && std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

} // namespace

std::string Range::Describe() const {
    // A range with its own wording uses that instead of the text built from its bounds.
    if (says) return says;
    if (aboveMin)
        return "a number above " + JsonFieldsNumberText(min) + " and at most " + JsonFieldsNumberText(max);
    return "a number from " + JsonFieldsNumberText(min) + " to " + JsonFieldsNumberText(max);
}

json ParseJsonText(const std::string& text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so it has to be caught first to be reported as
        // a syntax error.
        throw DataError(file, "", "valid JSON", std::string("a syntax error (") + e.what() + ")");
    } catch (const json::exception& e) { // a number too large for a double, ...
        throw DataError(file, "", "valid JSON", std::string("a value out of range (") + e.what() + ")");
    }
}

json ReadJsonFile(const std::string& path) {
    std::error_code ec;
    // Tested before opening because on some systems a folder opens as a stream and fails only when
    // read. The error_code overload keeps filesystem exceptions from escaping.
    if (std::filesystem::is_directory(path, ec)) throw DataError(path, "", "a readable file", "a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "a readable file", "no such file or no permission");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not a read error; its empty text goes on to ParseJsonText and fails there
    // as a syntax error.
    if (in.bad()) throw DataError(path, "", "a readable file", "a read error");
    return ParseJsonText(text.str(), path);
}

namespace {
thread_local NumberAudit* gJsonFieldsAudit = nullptr;
} // namespace

// Audits nest: the new one takes over the thread's slot and remembers the one before, which the
// destructor puts back. They must therefore be destroyed in reverse order of creation.
NumberAudit::NumberAudit() : previous_(gJsonFieldsAudit) {
    gJsonFieldsAudit = this;
}
NumberAudit::~NumberAudit() {
    gJsonFieldsAudit = previous_;
}
NumberAudit* NumberAudit::Current() {
    return gJsonFieldsAudit;
}

// Only a pointer to the root is kept, so the document must outlive the reader. A non-empty path is
// the prefix for error paths when the root is itself part of a larger document.
JsonReader::JsonReader(const json& root, std::string file, std::string path) : file_(std::move(file)) {
    stack_.push_back(Frame{&root, std::move(path), {}, false});
}

void JsonReader::Fail(const std::string& path, const std::string& expected, const json& found) const {
    throw DataError(file_, path, expected, DescribeJson(found));
}

// Finds a field and sets path even when it is absent. In a frame at "/components/2", the name
// "speed" gives "/components/2/speed", while a null name means the element itself. The returned
// pointer refers into the document.
const json* JsonReader::Lookup(const char* name, std::string& path) {
    Frame& f = stack_.back();
    if (!name) { // the current element itself
        path = f.path;
        return f.node;
    }
    path = f.path + "/" + name;
    if (!f.node->is_object()) Fail(f.path, "object", *f.node);
    // Noted before the search, so the list holds every name asked for, present or not;
    // CheckAllKeysUsed compares the object's keys with it.
    f.used.emplace_back(name);
    auto it = f.node->find(name);
    if (it == f.node->end()) return nullptr;
    return &*it;
}

// Looks only at the top frame. EndStruct calls it for nested objects, but the root has no
// EndStruct of its own, so whoever visits the root calls this directly.
void JsonReader::CheckAllKeysUsed(const std::vector<std::string>& ignored) {
    Frame& f = stack_.back();
    if (!f.node->is_object()) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it) {
        const std::string& k = it.key();
        bool known = std::find(f.used.begin(), f.used.end(), k) != f.used.end() ||
                     std::find(ignored.begin(), ignored.end(), k) != ignored.end();
        if (!known) throw DataError(file_, f.path + "/" + k, "a known field", "unknown field \"" + k + "\"");
    }
}

void JsonReader::Bool(const char* name, bool& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (!j->is_boolean()) Fail(p, "true or false", *j);
    v = j->get<bool>();
}

// Accepts whole numbers in any JSON spelling, so 5, 5.0 and 5e0 all give 5, while 2.5 fails.
// Nothing is rounded or cut to fit.
void JsonReader::Int(const char* name, int& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (NumberAudit* audit = NumberAudit::Current()) audit->Read(file_, p);
    if (j->is_number_integer() || j->is_number_unsigned()) {
        // Unsigned values also count as integers in this library, so they are separated first:
        // 18446744073709551615 read as int64_t would turn into -1 and pass the range test below.
        if (j->is_number_unsigned()) {
            auto u = j->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) Fail(p, "a 32-bit integer", *j);
            v = static_cast<int>(u);
            return;
        }
        auto i = j->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            Fail(p, "a 32-bit integer", *j);
        v = static_cast<int>(i);
        return;
    }
    if (j->is_number_float()) {
        double d = j->get<double>();
        if (std::floor(d) == d && std::fabs(d) < 2147483647.0) {
            v = static_cast<int>(d);
            return;
        }
    }
    Fail(p, "an integer", *j);
}

void JsonReader::Float(const char* name, float& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (NumberAudit* audit = NumberAudit::Current()) audit->Read(file_, p);
    if (!j->is_number()) Fail(p, "a number", *j);
    double d = j->get<double>();
    // The limit lies a little under the largest float, about 3.4e38, so the cast below cannot
    // overflow.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail(p, "a finite 32-bit number", *j);
    v = static_cast<float>(d);
}

void JsonReader::Double(const char* name, double& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (NumberAudit* audit = NumberAudit::Current()) audit->Read(file_, p);
    if (!j->is_number()) Fail(p, "a number", *j);
    v = j->get<double>();
}

void JsonReader::String(const char* name, std::string& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (!j->is_string()) Fail(p, "a string", *j);
    v = j->get<std::string>();
}

// Reads one array element as a float with the same checks as Float, but notes it in the audit
// under its own path, such as "/position/1".
static float Num(const JsonReader& r, const json& j, const std::string& p) {
    if (NumberAudit* audit = NumberAudit::Current()) audit->Read(r.File(), p);
    if (!j.is_number()) r.Fail(p, "a number", j);
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) r.Fail(p, "a finite 32-bit number", j);
    return static_cast<float>(d);
}

void JsonReader::Vector2(const char* name, Vec2& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (!j->is_array() || j->size() != 2) Fail(p, "an array of 2 numbers [x, y]", *j);
    v = {Num(*this, (*j)[0], p + "/0"), Num(*this, (*j)[1], p + "/1")};
}

void JsonReader::Vector3(const char* name, Vec3& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (!j->is_array() || (j->size() != 2 && j->size() != 3))
        Fail(p, "an array of 2 or 3 numbers [x, y, z]", *j);
    // Two numbers are enough for a flat position: [3, 4] gives (3, 4, 0).
    v = {Num(*this, (*j)[0], p + "/0"), Num(*this, (*j)[1], p + "/1"),
         j->size() == 3 ? Num(*this, (*j)[2], p + "/2") : 0.f};
}

// Takes either hex text or an array of channels. With three channels alpha becomes 1, so [1, 0, 0]
// is opaque red.
void JsonReader::ColorField(const char* name, Color& v) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (j->is_string()) {
        if (!Color::FromHex(j->get_ref<const std::string&>().c_str(), v))
            Fail(p, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", *j);
        return;
    }
    if (!j->is_array() || (j->size() != 3 && j->size() != 4))
        Fail(p, "a colour [r, g, b, a] or \"#RRGGBBAA\"", *j);
    v = {Num(*this, (*j)[0], p + "/0"), Num(*this, (*j)[1], p + "/1"), Num(*this, (*j)[2], p + "/2"),
         j->size() == 4 ? Num(*this, (*j)[3], p + "/3") : 1.f};
    // Each channel is a share of full strength.
    NumberAudit* audit = NumberAudit::Current();
    // Channels have a built-in range, so they are marked as ranged here without a Limit call. The
    // loop covers only channels present in the data, and [0, 2, 0] fails on the path ending in
    // "/1".
    for (size_t i = 0; i < j->size(); ++i) {
        const std::string channel = p + "/" + std::to_string(i);
        if (audit) audit->Ranged(file_, channel);
        const float c = i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a;
        if (c < 0 || c > 1) Fail(channel, "a colour channel from 0 to 1", (*j)[i]);
    }
}

// Accepts a member's name or its number. The list of names is gathered up front for the error
// message, and a number that matches no member fails like an unknown name.
void JsonReader::EnumField(const char* name, int& v, const EnumInfo& info) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    std::string names;
    for (auto& m : info.members)
        names += (names.empty() ? "" : ", ") + m.first;
    if (j->is_string()) {
        if (info.Value(j->get<std::string>(), v)) return;
    } else if (j->is_number_integer()) {
        int i = j->get<int>();
        for (auto& m : info.members)
            if (m.second == i) {
                v = i;
                return;
            }
    }
    Fail(p, std::string("one of ") + info.typeName + " (" + names + ")", *j);
}

// An absent key leaves the reference as it was, while an explicit null clears it. Text is handed
// to the resolver together with its path, so that a later failure can still name the place.
void JsonReader::RefField(const char* name, RefBase& r, const RefTargetInfo& target) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return;
    if (j->is_null()) {
        r.Reset();
        return;
    }
    if (!j->is_string())
        Fail(p, "a reference (\"Child/Path\", \"Path#Component\", \"@Template\") or null", *j);
    if (!resolver_) Fail(p, "no reference here (references are only allowed in object files)", *j);
    resolver_(r, j->get<std::string>(), target, p);
}

// When this returns false no frame was pushed, so EndStruct may be called only after true.
// BeginArray follows the same rule.
bool JsonReader::BeginStruct(const char* name) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return false;
    if (!j->is_object()) Fail(p, "an object", *j);
    stack_.push_back(Frame{j, p, {}, false});
    return true;
}

void JsonReader::EndStruct() {
    // Must come before the pop, because the check works on the frame being closed.
    CheckAllKeysUsed();
    stack_.pop_back();
}

bool JsonReader::BeginArray(const char* name, size_t& size) {
    std::string p;
    const json* j = Lookup(name, p);
    if (!j) return false;
    if (!j->is_array()) Fail(p, "an array", *j);
    size = j->size();
    stack_.push_back(Frame{j, p, {}, true});
    return true;
}

// The index must be below the size BeginArray gave, as this access is not bounds-checked. The new
// Frame is fully built before push_back can move the stack, so reading through arr is still valid.
void JsonReader::BeginElement(size_t index) {
    const Frame& arr = stack_.back();
    stack_.push_back(Frame{&(*arr.node)[index], arr.path + "/" + std::to_string(index), {}, false});
}

void JsonReader::EndElement() {
    // Elements that are structs are checked by EndStruct; scalars have nothing to check.
    stack_.pop_back();
}

void JsonReader::EndArray() {
    stack_.pop_back();
}

// Checks the C++ values after they were read, using the JSON only to find the path to blame. It
// searches by itself rather than through Lookup, so it does not mark the key as used.
void JsonReader::Limit(const char* name, const double* values, size_t count, const Range& range) {
    Frame& f = stack_.back();
    const json* j = f.node;
    std::string p = f.path;
    if (name) {
        if (!f.node->is_object()) return;
        auto it = f.node->find(name);
        if (it == f.node->end()) return; // not in this file: the template's or the code's value stands
        j = &*it;
        p += "/";
        p += name;
    }
    if (NumberAudit* audit = NumberAudit::Current()) {
        // A value that is not an array, such as a hex colour, is noted once under the field's own
        // path; array elements are noted one by one.
        if (count == 1 || !j->is_array())
            audit->Ranged(file_, p);
        else
            for (size_t i = 0; i < j->size(); ++i)
                audit->Ranged(file_, p + "/" + std::to_string(i));
    }
    for (size_t i = 0; i < count; ++i) {
        if (range.Contains(values[i])) continue;
        // A value can lack an element of its own: [2, 3] read as a Vec3 has z = 0. If the range
        // starts at 1, index 2 is past the array's size of 2, so the error names the whole field.
        if (count == 1 || !j->is_array() || i >= j->size()) Fail(p, range.Describe(), *j);
        Fail(p + "/" + std::to_string(i), range.Describe(), (*j)[i]);
    }
}

// ------------------------------------------------------------------------------------------- writer

JsonWriter::JsonWriter(json& out) {
    // An existing object is kept, so new fields join those already in it; anything else is
    // replaced by an empty object. The writer points at out, which must outlive it.
    if (!out.is_object()) out = json::object();
    stack_.push_back(&out);
}

// With a name the value becomes a field of the current object; without one it replaces the current
// array element.
void JsonWriter::Put(const char* name, json value) {
    json& top = *stack_.back();
    if (name)
        top[name] = std::move(value);
    else
        top = std::move(value);
}

static json FloatJson(double v) {
    // JSON has no notation for infinity or NaN, so they become null.
    if (!std::isfinite(v)) return nullptr;
    return v;
}

void JsonWriter::Bool(const char* n, bool& v) {
    Put(n, v);
}
void JsonWriter::Int(const char* n, int& v) {
    Put(n, v);
}
void JsonWriter::Float(const char* n, float& v) {
    Put(n, FloatJson(v));
}
void JsonWriter::Double(const char* n, double& v) {
    Put(n, FloatJson(v));
}
void JsonWriter::String(const char* n, std::string& v) {
    Put(n, v);
}
void JsonWriter::Vector2(const char* n, Vec2& v) {
    Put(n, json::array({v.x, v.y}));
}
void JsonWriter::Vector3(const char* n, Vec3& v) {
    Put(n, json::array({v.x, v.y, v.z}));
}
void JsonWriter::ColorField(const char* n, Color& v) {
    Put(n, json::array({v.r, v.g, v.b, v.a}));
}
void JsonWriter::EnumField(const char* n, int& v, const EnumInfo& info) {
    Put(n, info.Name(v));
}
// A game object gives its name and a component "Body#Animator", or "#Animator" without an owner.
// The name alone does not say where the object sits in the hierarchy.
void JsonWriter::RefField(const char* n, RefBase& r, const RefTargetInfo&) {
    Object* o = r.GetObject();
    if (!o) {
        Put(n, nullptr);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o))
        Put(n, go->name);
    else if (auto* c = dynamic_cast<Component*>(o))
        Put(n, (c->HasGameObject() ? c->gameObject().name : "") + "#" + c->Type().Name());
    else
        Put(n, "object");
}

bool JsonWriter::BeginStruct(const char* n) {
    json& top = *stack_.back();
    json& slot = n ? top[n] : top;
    // Anything already in the slot is discarded, unlike at the root. It also makes an array
    // element, which starts as null, an object before fields go in.
    slot = json::object();
    stack_.push_back(&slot);
    return true;
}
void JsonWriter::EndStruct() {
    stack_.pop_back();
}

bool JsonWriter::BeginArray(const char* n, size_t& size) {
    json& top = *stack_.back();
    json& slot = n ? top[n] : top;
    slot = json::array();
    // All elements are created before any is visited, because BeginElement keeps pointers to them
    // and growing the array later could move them.
    for (size_t i = 0; i < size; ++i)
        slot.push_back(nullptr);
    stack_.push_back(&slot);
    return true;
}
void JsonWriter::BeginElement(size_t index) {
    stack_.push_back(&(*stack_.back())[index]);
}
void JsonWriter::EndElement() {
    stack_.pop_back();
}
void JsonWriter::EndArray() {
    stack_.pop_back();
}

} // namespace tf
