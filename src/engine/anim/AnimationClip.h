#pragma once
// A clip: keyframed tracks over a fixed length, and events at times in it.
//
// Tracks drive bones of the rig (x, y, rotation, scaleX, scaleY), slots (attachment, colour, alpha, draw
// order), and properties of objects under the animated object (by a path of child names): localPosition,
// localScale, localEulerAngles.z, active, and named float / colour properties that a component exposes
// through AnimatableProperties. Keys interpolate linearly (optionally eased per key) or hold (step);
// attachments, draw order and active always hold.
//
// File format (<name>.clip.json):
//   {"length": 0.8, "loop": false,
//    "events": [{"time": 0.5, "function": "Attack", "string"|"int"|"float"|"bool": arg (optional)}],
//    "bones":   {"torso": {"rotation": [{"time": 0, "value": -5}, {"time": 0.4, "value": 10, "ease":
//    "out"}]}}, "slots":   {"club": {"attachment": [{"time": 0, "value": "club"}], "color": [...], "alpha":
//    [...],
//                "drawOrder": [...]}},
//    "objects": [{"path": "Panel/Star", "property": "localPosition", "keys": [{"time": 0, "value": [0, 1]}]},
//                {"path": "", "property": "flash", "kind": "float" | "color", "keys": [...]}]}
// A key: {"time", "value", "interp": "linear" | "step" (from this key to the next), "ease": "in" | "out" |
// "inOut" (shapes the segment from this key to the next)}.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace tf {

enum class ClipEase { None, In, Out, InOut };

enum class ClipProperty {
    BoneX,
    BoneY,
    BoneRotation,
    BoneScaleX,
    BoneScaleY,
    SlotAttachment,
    SlotColor,
    SlotAlpha,
    SlotDrawOrder,
    LocalPosition,
    LocalScale,
    LocalEulerZ,
    Active,
    NamedFloat,
    NamedColor,
};

struct ClipKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0}; // number, vector (2 or 3 used) or colour (rgba)
    std::string text;              // attachment name ("" hides the slot)
    bool step = false;             // hold this value until the next key
    ClipEase ease = ClipEase::None;
};

struct ClipTrack {
    ClipProperty property = ClipProperty::BoneX;
    std::string target; // bone or slot name, or the path of child names ("" = the animated object)
    std::string name;   // named float / colour property
    int components = 1; // values used in ClipKey::value
    std::vector<ClipKey> keys;

    bool IsBone() const { return property <= ClipProperty::BoneScaleY; }
    bool IsSlot() const {
        return property >= ClipProperty::SlotAttachment && property <= ClipProperty::SlotDrawOrder;
    }
    bool IsObject() const { return property >= ClipProperty::LocalPosition; }
};

struct ClipEvent {
    float time = 0;       // seconds from the clip start
    std::string function; // operation called on the animated object
    OpArg arg;
};

class AnimationClip {
public:
    // Throws DataError naming `file` and the JSON path.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& doc, const std::string& file,
                                                   const std::string& name);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    float Length() const { return length_; } // seconds
    bool Loop() const { return loop_; }
    const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    const std::vector<ClipEvent>& Events() const { return events_; } // sorted by time

    // Clip-local time for a play time (seconds since the state began): wrapped for loops, held at the end.
    float LocalTime(double playTime) const;
    // The track's value at clip-local time `t` into out[0..components-1].
    void Sample(const ClipTrack& track, float t, float out[4]) const;
    // The held text (attachment) at clip-local time `t`.
    const std::string& SampleText(const ClipTrack& track, float t) const;
    // Events whose play time lies in (from, to] (or [from, to] when includeFrom), in order; a looping clip
    // yields each loop's events again. At most kMaxLoopsPerStep loops are walked in one call (the latest).
    void EventsBetween(double from, double to, bool includeFrom, std::vector<const ClipEvent*>& out) const;
    static constexpr int kMaxLoopsPerStep = 64;

    // True the first time a function is reported as having no receiver (one warning per clip and function).
    bool FirstMissingReceiver(const std::string& function) const { return warned_.insert(function).second; }

private:
    size_t KeyIndex(const ClipTrack& track, float t) const; // last key with time <= t (0 if before the first)
    std::string name_, file_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
    mutable std::unordered_set<std::string> warned_;
};

// Shapes a segment fraction 0..1 (quadratic curves).
float ApplyEase(ClipEase ease, float u);

} // namespace tf
