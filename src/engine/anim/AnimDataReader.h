#pragma once
// Small strict reader for the animation data files (clips, controllers, skeletons): typed getters that throw
// a DataError naming the file, the JSON path, what was expected and what was found, and a check that an
// object holds no unknown keys (a typo in a data file must not pass silently). Numbers name the range they
// make sense in (engine/core/FieldRanges.h); one outside is refused like a wrong type.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace tf {

class AnimDataReader {
public:
    explicit AnimDataReader(std::string file) : file_(std::move(file)) {}
    const std::string& File() const { return file_; }

    [[noreturn]] void Fail(const std::string& path, const std::string& expected,
                           const nlohmann::json& found) const;
    // `found` as text (a description, not a JSON value).
    [[noreturn]] void FailText(const std::string& path, const std::string& expected,
                               const std::string& found) const;

    // The object at `path`, or an error.
    const nlohmann::json& Object(const nlohmann::json& j, const std::string& path) const;
    // The array member `key` (empty if absent and not required).
    const nlohmann::json* Array(const nlohmann::json& obj, const char* key, const std::string& path,
                                bool required = false) const;
    // Every key of `obj` must be one of `known`.
    void OnlyKeys(const nlohmann::json& obj, const std::string& path,
                  std::initializer_list<const char*> known) const;

    // Required members.
    std::string String(const nlohmann::json& obj, const char* key, const std::string& path) const;
    // Any finite number, for the few callers that check their own.
    static constexpr Range kAnyNumber{};

    float Number(const nlohmann::json& obj, const char* key, const std::string& path,
                 const Range& range = kAnyNumber) const;
    // Optional members with defaults.
    std::string String(const nlohmann::json& obj, const char* key, const std::string& path,
                       const std::string& def) const;
    float Number(const nlohmann::json& obj, const char* key, const std::string& path, float def,
                 const Range& range = kAnyNumber) const;
    int Int(const nlohmann::json& obj, const char* key, const std::string& path, int def,
            const Range& range = kAnyNumber) const;
    bool Bool(const nlohmann::json& obj, const char* key, const std::string& path, bool def) const;
    Color ColorValue(const nlohmann::json& obj, const char* key, const std::string& path, Color def) const;
    Vec2 Vector2(const nlohmann::json& obj, const char* key, const std::string& path, Vec2 def,
                 const Range& range = kAnyNumber) const;

    // Values (no key lookup).
    float AsNumber(const nlohmann::json& v, const std::string& path, const Range& range = kAnyNumber) const;
    Color AsColor(const nlohmann::json& v, const std::string& path) const;

private:
    void Check(double value, const nlohmann::json& v, const std::string& path, const Range& range) const;
    std::string file_;
};

} // namespace tf
