#pragma once
// Field visitors over JSON: reading declared fields from data (strict: unknown fields, wrong types and
// out-of-range numbers are errors that name the file and JSON path), and writing them for state dumps.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/FieldVisitor.h"

namespace tf {

// Short description of a JSON value for error messages: `string "abc"`, `number 3`, `object`, ...
std::string DescribeJson(const nlohmann::json& j);

// The one way a data file is read: the whole file in one call, parsed as JSON. A missing or unreadable file,
// a folder where the file should be, a syntax error or a number too large for a double are DataErrors that
// name the file (never another exception).
nlohmann::json ReadJsonFile(const std::string& path);
// Parses JSON text read from `file` (as ReadJsonFile, for text already in memory).
nlohmann::json ParseJsonText(const std::string& text, const std::string& file);

// While one is alive, every number a JsonReader of this thread takes from data is noted, with whether a range
// was declared for it: the data checker walks data/ and names the numbers no range covers. `numbers[file]`
// maps the JSON path of each number read (a coordinate or list element on its own path) to whether it was
// ranged.
class NumberAudit {
public:
    NumberAudit();
    ~NumberAudit();
    NumberAudit(const NumberAudit&) = delete;
    NumberAudit& operator=(const NumberAudit&) = delete;
    static NumberAudit* Current();
    void Read(const std::string& file, const std::string& path) { numbers[file].try_emplace(path, false); }
    void Ranged(const std::string& file, const std::string& path) { numbers[file][path] = true; }
    std::map<std::string, std::map<std::string, bool>> numbers;

private:
    NumberAudit* previous_;
};

class JsonReader : public FieldVisitor {
public:
    // Resolves a reference text found in data ("Body/Arm", "Body#Animator", "@TemplateName") once the whole
    // file is built; set by the object loader. Without one, references in data are an error.
    using RefResolver = std::function<void(RefBase& ref, const std::string& text, const RefTargetInfo& target,
                                           const std::string& path)>;

    JsonReader(const nlohmann::json& root, std::string file, std::string path = "");
    void SetRefResolver(RefResolver r) { resolver_ = std::move(r); }
    // After visiting an object's fields: every key of the JSON object must have been visited, except
    // `ignored`.
    void CheckAllKeysUsed(const std::vector<std::string>& ignored = {});

    void Bool(const char* name, bool& v) override;
    void Int(const char* name, int& v) override;
    void Float(const char* name, float& v) override;
    void Double(const char* name, double& v) override;
    void String(const char* name, std::string& v) override;
    void Vector2(const char* name, Vec2& v) override;
    void Vector3(const char* name, Vec3& v) override;
    void ColorField(const char* name, Color& v) override;
    void EnumField(const char* name, int& v, const EnumInfo& info) override;
    void RefField(const char* name, RefBase& r, const RefTargetInfo& target) override;
    bool BeginStruct(const char* name) override;
    void EndStruct() override;
    bool BeginArray(const char* name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndArray() override;
    void Limit(const char* name, const double* values, size_t count, const Range& range) override;

    [[noreturn]] void Fail(const std::string& path, const std::string& expected,
                           const nlohmann::json& found) const;
    const std::string& File() const { return file_; }
    // JSON path of the object or element being read ("/templates/0/components/2").
    const std::string& CurrentPath() const { return stack_.back().path; }

private:
    struct Frame {
        const nlohmann::json* node;
        std::string path;
        std::vector<std::string> used;
        bool isArray = false;
    };
    // The value for a field of the current object (or the current element); null if absent.
    const nlohmann::json* Lookup(const char* name, std::string& path);
    std::vector<Frame> stack_;
    std::string file_;
    RefResolver resolver_;
};

// Writes declared fields to JSON (refs as the target's name, or null).
class JsonWriter : public FieldVisitor {
public:
    explicit JsonWriter(nlohmann::json& out);

    void Bool(const char* name, bool& v) override;
    void Int(const char* name, int& v) override;
    void Float(const char* name, float& v) override;
    void Double(const char* name, double& v) override;
    void String(const char* name, std::string& v) override;
    void Vector2(const char* name, Vec2& v) override;
    void Vector3(const char* name, Vec3& v) override;
    void ColorField(const char* name, Color& v) override;
    void EnumField(const char* name, int& v, const EnumInfo& info) override;
    void RefField(const char* name, RefBase& r, const RefTargetInfo& target) override;
    bool BeginStruct(const char* name) override;
    void EndStruct() override;
    bool BeginArray(const char* name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndArray() override;

private:
    void Put(const char* name, nlohmann::json value);
    std::vector<nlohmann::json*> stack_;
};

} // namespace tf
