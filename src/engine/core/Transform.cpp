/*
 * Keeps the parent-child tree and converts between local and world placement. Only local values
 * are stored: world getters climb the parent chain on each call, and world setters turn the value
 * back into local terms through the parent before storing it. Writes to local values set
 * localDirty_, which makes LocalMatrix build its cached matrix again. SetParent ties both halves
 * together and reports a changed active state to the World.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tf {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// Zero or a negative n gives this transform itself.
Transform* Transform::Ancestor(int n) const {
    const Transform* t = this;
    for (int i = 0; i < n && t; ++i)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

// Walks one name per round and takes the first child that matches, without trying a later sibling
// of the same name if the rest of the path then fails. For "Body/Arm" it finds Body, then Arm
// below it; an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    owner_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return; // would make a cycle
    Vec3 wp;
    Quat wr;
    Vec3 ws;
    if (worldPositionStays) {
        // World values must be read while the old parent is still attached.
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    owner_->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale is divided by the new parent's: a world scale of 2 under a parent scale of 4
        // gives 0.5. On a zero parent scale the world value is stored undivided, which avoids
        // infinity.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        localDirty_ = true;
    }
    bool nowActive = owner_->activeInHierarchy();
    // Last, so that callbacks see the final parent and placement.
    if (!owner_->IsTemplate()) owner_->world().HierarchyActiveChanged(*owner_, wasActive, nowActive);
}

const Mat4& Transform::LocalMatrix() const {
    if (localDirty_) {
        localMatrix_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    return localMatrix_;
}

Mat4 Transform::LocalToWorld() const {
    const Mat4& local = LocalMatrix();
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->LocalToWorld().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->WorldToLocal().MultiplyPoint(p) : p;
    localDirty_ = true;
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
    localDirty_ = true;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Vec3::Scale(s, t->localScale_);
    return s;
}

void Transform::Rotate(Vec3 e, Space space) {
    Quat r = Quat::Euler(e);
    // Self multiplies on the right, turning about the object's own axes; World multiplies on the
    // left of the world rotation.
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * r).Normalized();
        localDirty_ = true;
    } else
        SetRotation(r * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::AngleAxis(degrees, axis);
    Vec3 p = position();
    // The offset from the point is turned, then added back: p (3,0,0) about point (1,0,0) by 180
    // degrees around y gives (-1,0,0).
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::Translate(Vec3 d, Space space) {
    if (space == Space::Self)
        SetPosition(position() + rotation() * d);
    else
        SetPosition(position() + d);
}

} // namespace tf
