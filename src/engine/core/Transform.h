#pragma once
// The placement of a scene object: local position, rotation and scale, parent and children.
// World values are derived from the parent chain on demand. Each scene object owns exactly one Transform.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tf {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform& root();
    // The n-th ancestor (1 = parent); null past the root.
    Transform* Ancestor(int n) const;
    // Child by name, or a path of names separated by '/'; null if none.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& other) const; // true for itself too
    // Reparents; with worldPositionStays the world placement is kept, else the local values are.
    // New children go last. A null parent makes the object a root. Refuses cycles.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Local values.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        localDirty_ = true;
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        localDirty_ = true;
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) {
        localRotation_ = Quat::Euler(e);
        localDirty_ = true;
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        localDirty_ = true;
    }

    // World values.
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }

    // Rotations.
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void Translate(Vec3 delta, Space space = Space::Self);

    Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

    const std::vector<Transform*>& Children() const { return children_; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    // TRS of the three above, made again only after one of them changed (every write sets localDirty_): the
    // world matrix of an object is the product of its chain's local matrices, asked for many times a frame.
    const Mat4& LocalMatrix() const;
    mutable Mat4 localMatrix_{};
    mutable bool localDirty_ = true;
};

} // namespace tf
