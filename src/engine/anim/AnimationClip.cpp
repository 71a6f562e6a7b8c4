/*
 * Builds an animation clip from JSON and answers what its tracks and events give at a moment of
 * play. FromJson reads the length first, since key and event times are checked against it, then
 * turns bones, slots and objects into one list of tracks through ReadKeys and ReadValue. LocalTime
 * folds a play time into the clip, and Sample or SampleText finds the key for such a time with
 * KeyIndex, while EventsBetween works on unfolded times. The samplers check nothing themselves and
 * rely on loading: at least one key per track, in time order, with matching component counts.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimDataReader.h"
#include "engine/core/FieldRanges.h"

namespace tf {

using nlohmann::json;

// Reshapes the share of the way between two keys, from 0 to 1. Both ends map to themselves, so
// eased stretches still meet their keys; at 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125.
float ApplyEase(ClipEase ease, float u) {
    switch (ease) {
    case ClipEase::In:
        return u * u;
    case ClipEase::Out:
        return 1 - (1 - u) * (1 - u);
    case ClipEase::InOut:
        return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case ClipEase::None:
        break;
    }
    return u;
}

namespace {

struct PropertyName {
    const char* name;
    ClipProperty property;
};

// Spelled as in the data files. readGroup searches this table and lists its names in the error for
// an unknown property; how a value is parsed and which range it gets is decided in ReadValue.
constexpr PropertyName kBoneProps[] = {{"x", ClipProperty::BoneX},
                                       {"y", ClipProperty::BoneY},
                                       {"rotation", ClipProperty::BoneRotation},
                                       {"scaleX", ClipProperty::BoneScaleX},
                                       {"scaleY", ClipProperty::BoneScaleY}};
constexpr PropertyName kSlotProps[] = {{"attachment", ClipProperty::SlotAttachment},
                                       {"color", ClipProperty::SlotColor},
                                       {"alpha", ClipProperty::SlotAlpha},
                                       {"drawOrder", ClipProperty::SlotDrawOrder}};
constexpr PropertyName kObjectProps[] = {{"localPosition", ClipProperty::LocalPosition},
                                         {"localScale", ClipProperty::LocalScale},
                                         {"localEulerAngles.z", ClipProperty::LocalEulerZ},
                                         {"active", ClipProperty::Active}};

// These have nothing sensible between two keys: a name, an integer order, a flag. ReadKeys marks
// their keys as steps, so Sample does not blend them.
bool HoldsOnly(ClipProperty p) {
    return p == ClipProperty::SlotAttachment || p == ClipProperty::SlotDrawOrder || p == ClipProperty::Active;
}

// Reads one key's value for the track's kind.
void ReadValue(const AnimDataReader& r, const json& v, const std::string& p, ClipTrack& track, ClipKey& key,
               bool first) {
    switch (track.property) {
    case ClipProperty::SlotAttachment:
        if (v.is_null()) {
            key.text.clear();
            return;
        }
        if (!v.is_string()) r.Fail(p, "an attachment name or null (hidden)", v);
        key.text = v.get<std::string>();
        return;
    case ClipProperty::SlotColor:
    case ClipProperty::NamedColor: {
        Color c = r.AsColor(v, p);
        key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
        track.components = 4;
        return;
    }
    case ClipProperty::Active:
        if (!v.is_boolean()) r.Fail(p, "true or false", v);
        key.value[0] = v.get<bool>() ? 1.f : 0.f;
        return;
    case ClipProperty::SlotDrawOrder:
        // Stricter than AnimDataReader::Int: 2.0 is refused here, because the JSON library holds
        // it as a float.
        if (!v.is_number_integer()) r.Fail(p, "an integer draw order", v);
        key.value[0] = r.AsNumber(v, p, ranges::kSortingOrder);
        return;
    case ClipProperty::LocalPosition:
    case ClipProperty::LocalScale: {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) r.Fail(p, "an array [x, y] or [x, y, z]", v);
        int n = static_cast<int>(v.size());
        // The first key fixes the count and later keys must match, because Sample blends
        // neighbouring keys over the track's count. After [1, 2], a key of [1, 2, 3] is refused.
        if (first)
            track.components = n;
        else if (n != track.components)
            r.Fail(p, "an array of " + std::to_string(track.components) + " numbers like the first key", v);
        for (int i = 0; i < n; ++i)
            key.value[i] =
                r.AsNumber(v[i], p + "/" + std::to_string(i),
                           track.property == ClipProperty::LocalScale ? ranges::kScale : ranges::kCoordinate);
        return;
    }
    case ClipProperty::BoneRotation:
    case ClipProperty::LocalEulerZ:
        key.value[0] = r.AsNumber(v, p, ranges::kAngle);
        return;
    case ClipProperty::BoneScaleX:
    case ClipProperty::BoneScaleY:
        key.value[0] = r.AsNumber(v, p, ranges::kScale);
        return;
    case ClipProperty::SlotAlpha:
        key.value[0] = r.AsNumber(v, p, ranges::kShare);
        return;
    default: // bone offsets, a named float of the animated component
        key.value[0] = r.AsNumber(v, p, ranges::kCoordinate);
        return;
    }
}

void ReadKeys(const AnimDataReader& r, const json& keys, const std::string& path, float length,
              ClipTrack& track) {
    // KeyIndex returns 0 at the least, and the samplers index with it unchecked, so an empty track
    // must not get through.
    if (!keys.is_array() || keys.empty()) r.Fail(path, "a non-empty array of keys", keys);
    const bool holds = HoldsOnly(track.property);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string p = path + "/" + std::to_string(i);
        const json& k = r.Object(keys[i], p);
        r.OnlyKeys(k, p, {"time", "value", "interp", "ease"});
        ClipKey key;
        key.time = r.Number(k, "time", p, ranges::kSeconds);
        if (key.time < 0 || key.time > length)
            r.Fail(p + "/time", "a time from 0 to the clip length " + std::to_string(length), k["time"]);
        // Equal times are allowed and make a jump: of two keys at 0.5, KeyIndex picks the later
        // one from 0.5 on.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            r.Fail(p + "/time", "keys in time order (not before the previous key)", k["time"]);
        if (!k.contains("value")) r.FailText(p + "/value", "a value", "nothing (the field is required)");
        ReadValue(r, k["value"], p + "/value", track, key, i == 0);
        if (holds) {
            if (k.contains("interp") || k.contains("ease"))
                r.FailText(p, "no \"interp\" or \"ease\" (this property always holds its value)",
                           "one of them");
            key.step = true;
        } else {
            std::string interp = r.String(k, "interp", p, "linear");
            if (interp == "step")
                key.step = true;
            else if (interp != "linear")
                r.Fail(p + "/interp", "\"linear\" or \"step\"", k["interp"]);
            // The ease shapes the stretch from this key to the next. On a step key it is accepted
            // but has no effect, as Sample returns before easing.
            std::string ease = r.String(k, "ease", p, "");
            if (ease == "in")
                key.ease = ClipEase::In;
            else if (ease == "out")
                key.ease = ClipEase::Out;
            else if (ease == "inOut")
                key.ease = ClipEase::InOut;
            else if (!ease.empty())
                r.Fail(p + "/ease", "\"in\", \"out\" or \"inOut\"", k["ease"]);
        }
        track.keys.push_back(std::move(key));
    }
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& doc, const std::string& file,
                                                       const std::string& name) {
    AnimDataReader r(file);
    r.Object(doc, "");
    r.OnlyKeys(doc, "", {"comment", "length", "loop", "events", "bones", "slots", "objects"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = name;
    clip->file_ = file;
    clip->length_ = r.Number(doc, "length", "", ranges::kSeconds);
    // Keeps the length above zero, because LocalTime takes a remainder by it and EventsBetween
    // divides by it.
    if (clip->length_ < 0.001f) r.Fail("/length", "a length of at least 0.001 seconds", doc["length"]);
    clip->loop_ = r.Bool(doc, "loop", "", false);
    const float length = clip->length_;

    if (const json* events = r.Array(doc, "events", "")) {
        for (size_t i = 0; i < events->size(); ++i) {
            const std::string p = "/events/" + std::to_string(i);
            const json& e = r.Object((*events)[i], p);
            r.OnlyKeys(e, p, {"time", "function", "string", "int", "float", "bool"});
            ClipEvent ev;
            ev.time = r.Number(e, "time", p, ranges::kSeconds);
            if (ev.time < 0 || ev.time > length)
                r.Fail(p + "/time", "a time from 0 to the clip length " + std::to_string(length), e["time"]);
            ev.function = r.String(e, "function", p);
            if (ev.function.empty()) r.Fail(p + "/function", "an operation name", e["function"]);
            // Counts the argument fields present, so that two of them are an error instead of the
            // last one silently replacing the first.
            int args = 0;
            if (e.contains("string")) ev.arg = OpArg(r.String(e, "string", p)), ++args;
            if (e.contains("int")) ev.arg = OpArg(r.Int(e, "int", p, 0, ranges::kArgument)), ++args;
            if (e.contains("float")) ev.arg = OpArg(r.Number(e, "float", p, ranges::kArgument)), ++args;
            if (e.contains("bool")) ev.arg = OpArg(r.Bool(e, "bool", p, false)), ++args;
            if (args > 1)
                r.FailText(p, "at most one argument (string, int, float or bool)", std::to_string(args));
            clip->events_.push_back(std::move(ev));
        }
        // Events, unlike keys, may be listed out of order. The stable sort keeps file order for
        // equal times, and EventsBetween relies on it to report events by time.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }

    // Makes one track per property of each target, with an error path that grows along the way,
    // such as /bones/arm/rotation. Targets come in the JSON object's sorted key order, not in file
    // order. props is generic because the tables differ in length.
    auto readGroup = [&](const char* group, const auto& props) {
        auto it = doc.find(group);
        if (it == doc.end()) return;
        const std::string gp = std::string("/") + group;
        r.Object(*it, gp);
        for (auto t = it->begin(); t != it->end(); ++t) {
            const std::string tp = gp + "/" + t.key();
            r.Object(t.value(), tp);
            for (auto pr = t.value().begin(); pr != t.value().end(); ++pr) {
                const PropertyName* found = nullptr;
                for (const PropertyName& pn : props)
                    if (pr.key() == pn.name) found = &pn;
                if (!found) {
                    std::string names;
                    for (const PropertyName& pn : props)
                        names += (names.empty() ? "" : ", ") + std::string(pn.name);
                    r.FailText(tp + "/" + pr.key(), "one of " + names,
                               "unknown property \"" + pr.key() + "\"");
                }
                ClipTrack track;
                track.property = found->property;
                track.target = t.key();
                ReadKeys(r, pr.value(), tp + "/" + pr.key(), length, track);
                clip->tracks_.push_back(std::move(track));
            }
        }
    };
    readGroup("bones", kBoneProps);
    readGroup("slots", kSlotProps);

    if (const json* objects = r.Array(doc, "objects", "")) {
        for (size_t i = 0; i < objects->size(); ++i) {
            const std::string p = "/objects/" + std::to_string(i);
            const json& o = r.Object((*objects)[i], p);
            r.OnlyKeys(o, p, {"path", "property", "kind", "keys"});
            ClipTrack track;
            track.target = r.String(o, "path", p, "");
            const std::string prop = r.String(o, "property", p);
            const std::string kind = r.String(o, "kind", p, "");
            // Built-in names are matched first and take no kind. Other names need one, since it
            // alone tells ReadValue whether to parse a number or a colour: "flash" with kind
            // "float" becomes a NamedFloat track.
            bool builtin = false;
            for (const PropertyName& pn : kObjectProps)
                if (prop == pn.name) track.property = pn.property, builtin = true;
            if (builtin) {
                if (!kind.empty())
                    r.Fail(p + "/kind", "no kind (\"" + prop + "\" is a built-in property)", o["kind"]);
            } else if (kind == "float") {
                track.property = ClipProperty::NamedFloat;
                track.name = prop;
            } else if (kind == "color") {
                track.property = ClipProperty::NamedColor;
                track.name = prop;
            } else {
                r.Fail(
                    p + "/kind",
                    "\"float\" or \"color\" for a component property (built-in: localPosition, localScale, "
                    "localEulerAngles.z, active)",
                    o.contains("kind") ? o["kind"] : json());
            }
            if (!o.contains("keys"))
                r.FailText(p + "/keys", "an array of keys", "nothing (the field is required)");
            ReadKeys(r, o["keys"], p + "/keys", length, track);
            clip->tracks_.push_back(std::move(track));
        }
    }
    return clip;
}

// Past the end a plain clip stays at its length and a looping one wraps: with length 2, play time
// 5 gives 2 or 1. A loop at exactly its length gives 0, so it shows the start, not the end.
float AnimationClip::LocalTime(double playTime) const {
    if (playTime <= 0) return 0;
    if (!loop_) return playTime >= length_ ? length_ : static_cast<float>(playTime);
    return static_cast<float>(std::fmod(playTime, static_cast<double>(length_)));
}

// Finds the last key at or before t, or 0 when t lies before the first key. With keys at 0, 0.5,
// 0.5 and 1 and t at 0.5, upper_bound stops at index 3 and the result is 2.
size_t AnimationClip::KeyIndex(const ClipTrack& track, float t) const {
    const auto& keys = track.keys;
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

void AnimationClip::Sample(const ClipTrack& track, float t, float out[4]) const {
    const auto& keys = track.keys;
    const size_t i = KeyIndex(track, t);
    const ClipKey& a = keys[i];
    // One key's value is held when t has not passed it, when it is a step, or when it is the last
    // key. The last test also keeps keys[i + 1] in bounds. Only track.components entries of out
    // are written.
    if (t <= a.time || a.step || i + 1 >= keys.size()) {
        for (int c = 0; c < track.components; ++c)
            out[c] = a.value[c];
        return;
    }
    const ClipKey& b = keys[i + 1];
    const float span = b.time - a.time;
    // The earlier key's ease applies: from 10 at time 0 to 20 at time 1 with In, t of 0.5 gives u
    // of 0.25 and a value of 12.5. Angles blend as plain numbers, so 170 to -170 runs back through
    // 0.
    const float u = span > 0 ? ApplyEase(a.ease, (t - a.time) / span) : 1.f;
    for (int c = 0; c < track.components; ++c)
        out[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
}

// Returns the held key's text without blending, as a reference into the track, which must outlive
// its use.
const std::string& AnimationClip::SampleText(const ClipTrack& track, float t) const {
    return track.keys[KeyIndex(track, t)].text;
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom,
                                  std::vector<const ClipEvent*>& out) const {
    if (events_.empty() || to < from || (to == from && !includeFrom)) return;
    // The start is left out unless includeFrom is set, so a step that begins where the previous
    // one ended does not report an event twice. Setting it lets a first step catch an event at its
    // very start.
    auto inRange = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!loop_) {
        for (const ClipEvent& e : events_)
            if (inRange(e.time)) out.push_back(&e);
        return;
    }
    const double len = length_;
    // Laps are counted in whole lengths from 0, and lap k has its events at k * len + e.time. With
    // length 2, a step from 1.5 to 4.5 covers laps 0 to 2 and reports an event at 0.5 twice, for
    // 2.5 and 4.5.
    long long k0 = static_cast<long long>(std::floor(from / len));
    const long long k1 = static_cast<long long>(std::floor(to / len));
    // Bounds the work of a huge step by keeping only the latest laps; events of earlier ones are
    // dropped. With a limit of 3, laps 0 to 9 would shrink to 7 to 9.
    if (k1 - k0 >= kMaxLoopsPerStep) k0 = k1 - kMaxLoopsPerStep + 1;
    for (long long k = k0; k <= k1; ++k)
        for (const ClipEvent& e : events_)
            if (inRange(static_cast<double>(k) * len + e.time)) out.push_back(&e);
}

} // namespace tf
