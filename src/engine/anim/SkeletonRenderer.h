#pragma once
// Shows a rig: holds the pose of a Skeleton (bone values, slot attachments, colours and draw order), which an
// Animator on the same object sets each animation step from its current clips (setup pose, then the keyed
// values), and turns it into a world-space draw list for the renderer.
//
// Mirroring is the object's transform: a rig facing left is rotated 180 degrees about y, and its draw items
// come out mirrored. SetAttachment changes what a slot shows until a clip keys that slot (clips override it
// only while they key it).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/RigDrawItem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace tf {

class SkeletonRenderer : public Component {
    TF_COMPONENT(SkeletonRenderer, Component)
public:
    std::string skeleton; // name in the AnimationLibrary ("demo/figure")
    std::string skin = "default";
    Color color = Color::White(); // tint of the whole rig (multiplies every slot colour)
    // Mirrors the rig about its root's vertical axis, inside the object's transform: rigs are drawn facing
    // +x, and an object whose forward is -x (a battle unit) shows them turned towards its forward.
    bool flipX = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // Loads a skeleton through the AnimationLibrary; false (with an error logged) if it cannot.
    bool SetSkeleton(const std::string& name);
    void SetSkeletonData(std::shared_ptr<const Skeleton> data);
    const Skeleton* Data() const { return data_.get(); }
    bool SetSkin(const std::string& name);

    void SetColor(Color c) { color = c; }
    Color GetColor() const { return color; }

    // Shows an attachment of the current skin (or the default skin) in a slot; "" hides the slot. Logs a
    // warning and returns false for an unknown slot or attachment.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    // "slot/attachment", or an attachment name looked up in every slot (first match in slot order).
    const SkeletonAttachment* FindAttachment(const std::string& path) const;
    // What a slot shows now (null: nothing or no such slot).
    const SkeletonAttachment* CurrentAttachment(const std::string& slot) const;

    // World position of a bone's origin; the object's position for an unknown bone (with a warning).
    Vec3 BoneWorldPosition(const std::string& bone) const;
    Mat4 BoneWorldMatrix(int bone) const;
    // Drawn slots in draw order, world space.
    void CollectDrawItems(std::vector<RigDrawItem>& out) const;
    // Four world-space corners per drawn slot whose attachment has a size (rough outline for emitters).
    void CollectOutline(std::vector<Vec3>& out) const;

    // --- Pose (the Animator writes it) ---------------------------------------------------------------
    struct BonePose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct SlotPose {
        const SkeletonAttachment* base = nullptr;    // what SetAttachment (or the setup) chose
        const SkeletonAttachment* current = nullptr; // what is shown this frame
        Color color = Color::White();
        int order = 0;
    };
    // Back to the setup pose (bones, slot colours and order; slots show their base attachment).
    void ResetPose();
    BonePose& Bone(int index) {
        worldDirty_ = true;
        return bones_[index];
    }
    SlotPose& Slot(int index) {
        worldDirty_ = true;
        return slots_[index];
    }
    const BonePose& Bone(int index) const { return bones_[index]; }
    const SlotPose& Slot(int index) const { return slots_[index]; }
    int SkinIndex() const { return skinIndex_; }

private:
    // The object's transform, mirrored about the root when flipX is set.
    Mat4 ObjectMatrix() const;
    void UpdateWorld() const;
    void DrawOrder(std::vector<int>& slots) const;
    std::shared_ptr<const Skeleton> data_;
    int skinIndex_ = 0;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    mutable std::vector<Mat4> boneWorld_; // skeleton space
    mutable bool worldDirty_ = true;
};

} // namespace tf
