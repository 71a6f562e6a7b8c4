#pragma once
// Rig data: bones (a hierarchy of 2D transforms), slots (what is drawn, on which bone, in which order) and
// skins (the attachments a slot can show: a sprite frame of an atlas placed relative to the slot's bone).
//
// File format (<name>.skeleton.json), lengths in world units, angles in degrees counter-clockwise:
//   {"atlas": "art/demo/figure",
//    "bones": [{"name": "root"}, {"name": "torso", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "torso", "bone": "torso", "attachment": "torso", "color": "#ffffffff", "order": 3}],
//    "skins": {"default": {"torso": {"torso": {"frame": "torso", "atlas": "...", "x": 0, "y": 0,
//                                              "rotation": 0, "scaleX": 1, "scaleY": 1,
//                                              "pivot": [0.5, 0.1], "size": [2.1, 3.0]}}}}}
// A bone's parent must come before it. A slot's "order" (default: its index) sorts the draw list, lowest
// first, ties by slot index. An attachment's "frame" defaults to its name and "atlas" to the skeleton's;
// "pivot" (0-1 of the frame from its bottom-left) overrides the frame's own pivot; "size" (world units) is
// only used for the rough outline. The "default" skin is required; other skins fall back to it.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tf {

struct SkeletonBone {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SkeletonAttachment {
    std::string name;
    std::string atlas;
    std::string frame;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // placement relative to the slot's bone
    std::optional<Vec2> pivot;                                // overrides the frame's pivot
    Vec2 size; // world units; 0 = unknown (left out of outlines)
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string attachment; // shown at setup ("" = nothing)
    Color color = Color::White();
    int order = 0;
};

struct SkeletonSkin {
    std::string name;
    std::vector<std::vector<SkeletonAttachment>> slots; // attachments per slot index
};

class Skeleton {
public:
    // Throws DataError naming `file` and the JSON path.
    static std::shared_ptr<Skeleton> FromJson(const nlohmann::json& doc, const std::string& file,
                                              const std::string& name);

    const std::string& Name() const { return name_; }
    const std::vector<SkeletonBone>& Bones() const { return bones_; }
    const std::vector<SkeletonSlot>& Slots() const { return slots_; }
    const std::vector<SkeletonSkin>& Skins() const { return skins_; } // [0] is "default"
    int FindBone(const std::string& name) const;                      // -1 if none
    int FindSlot(const std::string& name) const;
    int FindSkin(const std::string& name) const;
    // The attachment of a slot in a skin, falling back to the default skin; null if none.
    const SkeletonAttachment* FindAttachment(int skin, int slot, const std::string& name) const;

private:
    std::string name_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonSkin> skins_;
};

} // namespace tf
