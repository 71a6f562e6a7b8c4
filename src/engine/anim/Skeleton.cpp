/*
 * Builds a rig's fixed data from a JSON document and answers lookups by name. FromJson reads
 * bones, then slots, then skins, because each part names entries of the part before it and stores
 * them as indices. It resolves those names with the same Find methods that callers use, run on the
 * half-built skeleton. A problem in the document is reported through the reader with its JSON
 * path, and no skeleton is returned. Skin 0 is the default skin, which FindAttachment relies on
 * for its fallback.
 */
#include "engine/anim/Skeleton.h"
#include "engine/core/FieldRanges.h"

#include "engine/anim/AnimDataReader.h"

namespace tf {

using nlohmann::json;

// A linear scan in file order. FromJson calls it while bones_ is still growing, so there it finds
// only the bones read so far.
int Skeleton::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Skeleton::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Skeleton::FindSkin(const std::string& name) const {
    for (size_t i = 0; i < skins_.size(); ++i)
        if (skins_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The returned pointer points into skins_, so it is good only as long as this skeleton lives.
const SkeletonAttachment* Skeleton::FindAttachment(int skin, int slot, const std::string& name) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    // The asked skin comes first, then the default. An index of -1, as FindSkin gives for an
    // unknown name, is skipped and so ends at the default skin too.
    for (int s : {skin, 0}) {
        if (s < 0 || s >= static_cast<int>(skins_.size())) continue;
        for (const SkeletonAttachment& a : skins_[s].slots[slot])
            if (a.name == name) return &a;
    }
    return nullptr;
}

std::shared_ptr<Skeleton> Skeleton::FromJson(const json& doc, const std::string& file,
                                             const std::string& name) {
    AnimDataReader r(file);
    r.Object(doc, "");
    r.OnlyKeys(doc, "", {"comment", "atlas", "bones", "slots", "skins"});
    auto sk = std::make_shared<Skeleton>();
    sk->name_ = name;
    const std::string atlas = r.String(doc, "atlas", "", "");

    const json* bones = r.Array(doc, "bones", "", true);
    if (bones->empty()) r.Fail("/bones", "at least one bone", *bones);
    for (size_t i = 0; i < bones->size(); ++i) {
        const std::string p = "/bones/" + std::to_string(i);
        const json& b = r.Object((*bones)[i], p);
        r.OnlyKeys(b, p, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        SkeletonBone bone;
        bone.name = r.String(b, "name", p);
        // Names must be unique because the lookup returns the first match; a second bone of that
        // name could not be reached.
        if (sk->FindBone(bone.name) >= 0) r.Fail(p + "/name", "a bone name not used before", b["name"]);
        if (b.contains("parent")) {
            bone.parent = sk->FindBone(r.String(b, "parent", p));
            // The bone itself is not in bones_ yet, so it cannot be its own parent. A parent's
            // index is therefore lower than its child's, which rules out cycles and lets one
            // forward pass visit parents first.
            if (bone.parent < 0)
                r.Fail(p + "/parent", "the name of a bone listed before this one", b["parent"]);
        }
        bone.x = r.Number(b, "x", p, 0.f, ranges::kCoordinate);
        bone.y = r.Number(b, "y", p, 0.f, ranges::kCoordinate);
        bone.rotation = r.Number(b, "rotation", p, 0.f, ranges::kAngle);
        bone.scaleX = r.Number(b, "scaleX", p, 1.f, ranges::kScale);
        bone.scaleY = r.Number(b, "scaleY", p, 1.f, ranges::kScale);
        sk->bones_.push_back(std::move(bone));
    }

    if (const json* slots = r.Array(doc, "slots", "")) {
        for (size_t i = 0; i < slots->size(); ++i) {
            const std::string p = "/slots/" + std::to_string(i);
            const json& s = r.Object((*slots)[i], p);
            r.OnlyKeys(s, p, {"name", "bone", "attachment", "color", "order"});
            SkeletonSlot slot;
            slot.name = r.String(s, "name", p);
            if (sk->FindSlot(slot.name) >= 0) r.Fail(p + "/name", "a slot name not used before", s["name"]);
            slot.bone = sk->FindBone(r.String(s, "bone", p));
            if (slot.bone < 0) r.Fail(p + "/bone", "the name of a bone", s["bone"]);
            // An absent or null attachment leaves the string empty, which means the slot shows
            // nothing at setup.
            if (s.contains("attachment") && !s["attachment"].is_null())
                slot.attachment = r.String(s, "attachment", p);
            slot.color = r.ColorValue(s, "color", p, Color::White());
            // With no order given, the slot at index 2 gets order 2, so file order becomes draw
            // order.
            slot.order = r.Int(s, "order", p, static_cast<int>(i), ranges::kSortingOrder);
            sk->slots_.push_back(std::move(slot));
        }
    }

    // Taken once all slots are read, since skins size their tables by it.
    const size_t slotCount = sk->slots_.size();
    auto readSkin = [&](const std::string& skinName, const json& sj) {
        const std::string p = "/skins/" + skinName;
        r.Object(sj, p);
        SkeletonSkin skin;
        skin.name = skinName;
        // One list per slot, empty for slots this skin does not mention. FindAttachment checks its
        // slot index against slots_ only, so each skin needs the full length.
        skin.slots.resize(slotCount);
        for (auto it = sj.begin(); it != sj.end(); ++it) {
            const std::string sp = p + "/" + it.key();
            const int slot = sk->FindSlot(it.key());
            if (slot < 0) r.FailText(sp, "the name of a slot", "unknown slot \"" + it.key() + "\"");
            r.Object(it.value(), sp);
            for (auto at = it.value().begin(); at != it.value().end(); ++at) {
                const std::string ap = sp + "/" + at.key();
                const json& a = r.Object(at.value(), ap);
                r.OnlyKeys(a, ap,
                           {"frame", "atlas", "x", "y", "rotation", "scaleX", "scaleY", "pivot", "size"});
                SkeletonAttachment att;
                att.name = at.key();
                // The attachment's key doubles as its frame name, so {"torso": {}} shows frame
                // "torso" from the skeleton's atlas.
                att.frame = r.String(a, "frame", ap, at.key());
                att.atlas = r.String(a, "atlas", ap, atlas);
                if (att.atlas.empty())
                    r.FailText(ap + "/atlas", "an atlas name (here or the skeleton's \"atlas\")", "nothing");
                att.x = r.Number(a, "x", ap, 0.f, ranges::kCoordinate);
                att.y = r.Number(a, "y", ap, 0.f, ranges::kCoordinate);
                att.rotation = r.Number(a, "rotation", ap, 0.f, ranges::kAngle);
                att.scaleX = r.Number(a, "scaleX", ap, 1.f, ranges::kScale);
                att.scaleY = r.Number(a, "scaleY", ap, 1.f, ranges::kScale);
                // Set only when the key is there: an empty optional keeps the frame's own pivot,
                // while [0, 0] is a real override.
                if (a.contains("pivot")) att.pivot = r.Vector2(a, "pivot", ap, {}, ranges::kAnchor);
                att.size = r.Vector2(a, "size", ap, {}, ranges::kExtent);
                if (att.size.x < 0 || att.size.y < 0) r.Fail(ap + "/size", "a size of 0 or more", a["size"]);
                skin.slots[slot].push_back(std::move(att));
            }
        }
        return skin;
    };
    auto skins = doc.find("skins");
    if (skins == doc.end() || !skins->is_object() || !skins->contains("default"))
        r.Fail("/skins/default", "a \"default\" skin", skins == doc.end() ? json() : *skins);
    // Read first, whatever its place in the document, so that it gets index 0.
    sk->skins_.push_back(readSkin("default", (*skins)["default"]));
    for (auto it = skins->begin(); it != skins->end(); ++it)
        if (it.key() != "default") sk->skins_.push_back(readSkin(it.key(), it.value()));

    // Checked last, because setup attachments can be looked up only once the default skin exists.
    // One that only another skin has is refused.
    for (size_t i = 0; i < slotCount; ++i) {
        const SkeletonSlot& s = sk->slots_[i];
        if (!s.attachment.empty() && !sk->FindAttachment(0, static_cast<int>(i), s.attachment))
            r.Fail("/slots/" + std::to_string(i) + "/attachment",
                   "an attachment of the slot in the \"default\" skin", json(s.attachment));
    }
    return sk;
}

} // namespace tf
