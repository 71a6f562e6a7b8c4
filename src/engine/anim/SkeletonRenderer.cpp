/*
 * Holds the changeable pose of one skeleton and turns it into world-space draw items and outline
 * points. Setting a skeleton sizes the pose arrays to match its bones and slots, and ResetPose
 * fills them with setup values. Each slot has a base attachment, which a reset restores, and a
 * current one, which is drawn. Bone matrices are cached relative to the object and rebuilt on
 * demand when the dirty flag is set, while the object's own transform is applied afresh at each
 * query. Attachment pointers refer into the shared skeleton data, so they must be replaced
 * together with it.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tf {

TF_DEFINE_COMPONENT(SkeletonRenderer)

namespace {

// Translate, rotate (degrees, counter-clockwise), scale: a 2D transform as an affine 4x4.
Mat4 Local2D(float x, float y, float rotation, float sx, float sy) {
    const float r = rotation * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    Mat4 m;
    // Columns 0 and 1 are the scaled x and y axes, and 12 and 13 hold the translation. With
    // rotation 90 and sx 2, the point (1, 0) lands at (x, y + 2).
    m.m[0] = c * sx;
    m.m[1] = s * sx;
    m.m[4] = -s * sy;
    m.m[5] = c * sy;
    m.m[12] = x;
    m.m[13] = y;
    return m;
}

} // namespace

void SkeletonRenderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("skeleton", skeleton);
    v("skin", skin);
    v("color", color);
    v("flipX", flipX);
}

void SkeletonRenderer::Awake() {
    // Data set before Awake is kept rather than replaced by the named skeleton.
    if (!data_ && !skeleton.empty()) SetSkeleton(skeleton);
}

bool SkeletonRenderer::SetSkeleton(const std::string& name) {
    try {
        // The lookup throws before anything is changed, so on failure the previous skeleton, its
        // pose and its name stay in place.
        SetSkeletonData(AnimationLibrary::Instance().GetSkeleton(name));
        skeleton = name;
        return true;
    } catch (const DataError& e) {
        Log::Error(std::string("SkeletonRenderer on '") + (HasGameObject() ? gameObject().name : "") +
                   "': cannot load skeleton '" + name + "': " + e.what());
        return false;
    }
}

// Rebuilds everything that depends on the skeleton's indices. Null is allowed and leaves the
// arrays empty.
void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const Skeleton> data) {
    data_ = std::move(data);
    bones_.assign(data_ ? data_->Bones().size() : 0, BonePose{});
    slots_.assign(data_ ? data_->Slots().size() : 0, SlotPose{});
    boneWorld_.assign(bones_.size(), Mat4{});
    // An unknown skin name gives -1, which is clamped to 0, the default skin.
    skinIndex_ = data_ ? std::max(0, data_->FindSkin(skin)) : 0;
    if (!data_) return;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SkeletonSlot& s = data_->Slots()[i];
        slots_[i].base = s.attachment.empty()
                             ? nullptr
                             : data_->FindAttachment(skinIndex_, static_cast<int>(i), s.attachment);
    }
    ResetPose();
}

// Switches skins by looking up each base attachment's name again. A name found in neither the new
// skin nor the default leaves the slot empty, and switching back doesn't restore it. The final
// reset also discards the current bone pose, slot colours and orders.
bool SkeletonRenderer::SetSkin(const std::string& name) {
    if (!data_) return false;
    const int index = data_->FindSkin(name);
    if (index < 0) {
        Log::Warning("Skeleton '" + data_->Name() + "' has no skin '" + name + "'");
        return false;
    }
    skin = name;
    skinIndex_ = index;
    // Slots keep the attachment they show, now taken from the new skin where it has one.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].base)
            slots_[i].base = data_->FindAttachment(skinIndex_, static_cast<int>(i), slots_[i].base->name);
    ResetPose();
    return true;
}

// Returns bones, colours and orders to the skeleton's setup values, but attachments to the base,
// so choices made through SetAttachment survive.
void SkeletonRenderer::ResetPose() {
    if (!data_) return;
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].current = slots_[i].base;
        slots_[i].color = slots[i].color;
        slots_[i].order = slots[i].order;
    }
    worldDirty_ = true;
}

// An empty attachment name hides the slot. An unknown one leaves the slot as it was.
bool SkeletonRenderer::SetAttachment(const std::string& slot, const std::string& attachment) {
    if (!data_) {
        Log::Warning("SetAttachment('" + slot + "', '" + attachment +
                     "'): the SkeletonRenderer has no skeleton");
        return false;
    }
    const int s = data_->FindSlot(slot);
    if (s < 0) {
        Log::Warning("SetAttachment: skeleton '" + data_->Name() + "' has no slot '" + slot + "'");
        return false;
    }
    const SkeletonAttachment* a = nullptr;
    if (!attachment.empty()) {
        a = data_->FindAttachment(skinIndex_, s, attachment);
        if (!a) {
            Log::Warning("SetAttachment: slot '" + slot + "' of skeleton '" + data_->Name() +
                         "' has no attachment '" + attachment + "'");
            return false;
        }
    }
    // Both are set: current shows the change at once, base keeps it through the next ResetPose.
    slots_[s].base = a;
    slots_[s].current = a;
    worldDirty_ = true;
    return true;
}

const SkeletonAttachment* SkeletonRenderer::FindAttachment(const std::string& path) const {
    if (!data_) return nullptr;
    const size_t slash = path.find('/');
    // "slot/name" searches that slot alone; an unknown slot becomes -1, for which the skeleton
    // returns null. Without a slash, the first slot having the name wins.
    if (slash != std::string::npos)
        return data_->FindAttachment(skinIndex_, data_->FindSlot(path.substr(0, slash)),
                                     path.substr(slash + 1));
    for (size_t i = 0; i < slots_.size(); ++i)
        if (const SkeletonAttachment* a = data_->FindAttachment(skinIndex_, static_cast<int>(i), path))
            return a;
    return nullptr;
}

const SkeletonAttachment* SkeletonRenderer::CurrentAttachment(const std::string& slot) const {
    const int s = data_ ? data_->FindSlot(slot) : -1;
    return s < 0 ? nullptr : slots_[s].current;
}

// Const because it only refreshes the cache; the getters call it before reading boneWorld_.
void SkeletonRenderer::UpdateWorld() const {
    if (!worldDirty_ || !data_) return;
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = bones_[i];
        const Mat4 local = Local2D(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        // Parents precede children, so the parent's matrix is already up to date here. With
        // unrotated, unscaled bones, a parent at x 1 and a child at x 2 put the child at 3.
        boneWorld_[i] = bones[i].parent < 0 ? local : boneWorld_[bones[i].parent] * local;
    }
    worldDirty_ = false;
}

Mat4 SkeletonRenderer::BoneWorldMatrix(int bone) const {
    UpdateWorld();
    const Mat4 object = ObjectMatrix();
    // An index outside the list, including -1, yields the object's own matrix, so
    // BoneWorldPosition returns the object's position for an unknown bone.
    if (bone < 0 || bone >= static_cast<int>(boneWorld_.size())) return object;
    return object * boneWorld_[bone];
}

Vec3 SkeletonRenderer::BoneWorldPosition(const std::string& bone) const {
    const int b = data_ ? data_->FindBone(bone) : -1;
    if (b < 0) Log::Warning("BoneWorldPosition: no bone '" + bone + "'");
    return BoneWorldMatrix(b).Translation();
}

// Lists visible slots back to front; empty slots and those with no combined alpha are dropped. The
// stable sort keeps slot index order among ties: orders 3, 1, 3 give slots 1, 0, 2.
void SkeletonRenderer::DrawOrder(std::vector<int>& order) const {
    order.clear();
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].current && (color.a * slots_[i].color.a) > 0) order.push_back(static_cast<int>(i));
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return slots_[a].order < slots_[b].order; });
}

Mat4 SkeletonRenderer::ObjectMatrix() const {
    const Mat4 object = HasGameObject() ? transform().LocalToWorld() : Mat4{};
    if (!flipX) return object;
    // The mirror is multiplied on the right, so it acts in the object's local space: a point at
    // local x 2 goes to -2 before the object's transform applies.
    return object * Mat4::TRS(Vec3{}, Quat{}, Vec3{-1, 1, 1});
}

// Appends to the list without clearing it, and ranks start again at 0 for each call.
void SkeletonRenderer::CollectDrawItems(std::vector<RigDrawItem>& out) const {
    if (!data_) return;
    UpdateWorld();
    const Mat4 object = ObjectMatrix();
    std::vector<int> order;
    DrawOrder(order);
    const auto& slots = data_->Slots();
    int rank = 0;
    for (int s : order) {
        const SkeletonAttachment& a = *slots_[s].current;
        RigDrawItem item;
        item.atlas = a.atlas;
        item.frame = a.frame;
        // Read from right to left: attachment placement, then bone, then object.
        item.world = object * boneWorld_[slots[s].bone] * Local2D(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
        item.color = color * slots_[s].color;
        item.order = rank++;
        item.pivot = a.pivot;
        out.push_back(std::move(item));
    }
}

void SkeletonRenderer::CollectOutline(std::vector<Vec3>& out) const {
    if (!data_) return;
    UpdateWorld();
    const Mat4 object = ObjectMatrix();
    std::vector<int> order;
    DrawOrder(order);
    const auto& slots = data_->Slots();
    for (int s : order) {
        const SkeletonAttachment& a = *slots_[s].current;
        // A size of 0 means unknown, so there is no rectangle to add.
        if (a.size.x <= 0 || a.size.y <= 0) continue;
        const Mat4 m = object * boneWorld_[slots[s].bone] * Local2D(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
        const Vec2 p = a.pivot.value_or(Vec2{0.5f, 0.5f});
        // Corners are measured from the pivot, which is the frame's origin. A width of 2 with
        // pivot x 0.25 spans -0.5 to 1.5. Each attachment adds four points, counter-clockwise from
        // bottom-left before any mirroring.
        const float x0 = -p.x * a.size.x, x1 = (1 - p.x) * a.size.x;
        const float y0 = -p.y * a.size.y, y1 = (1 - p.y) * a.size.y;
        out.push_back(m.MultiplyPoint({x0, y0, 0}));
        out.push_back(m.MultiplyPoint({x1, y0, 0}));
        out.push_back(m.MultiplyPoint({x1, y1, 0}));
        out.push_back(m.MultiplyPoint({x0, y1, 0}));
    }
}

} // namespace tf
