/*
 * Turns JSON object files into templates registered in the World, and undoes a file that fails.
 * LoadFolder feeds each file through LoadFile to LoadJson, which has BuildObject create the object
 * trees first and only then hands the queued reference texts to Resolve. A reference to a template
 * not loaded yet moves to `deferred_`, and its file's undo record to `undo_`; both wait there for
 * Finish. Queued references hold raw pointers to component fields, so those components must stay
 * in place until their references are resolved or dropped.
 */
#include "engine/core/ObjectLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/FieldRanges.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"

namespace tf {

using nlohmann::json;

namespace {

// Collects the templates an object's declared fields refer to (Ref fields only; everything else is skipped).
class ObjectLoaderRefCollector : public FieldVisitor {
public:
    explicit ObjectLoaderRefCollector(std::vector<GameObject*>& out) : out_(out) {}
    void Bool(const char*, bool&) override {}
    void Int(const char*, int&) override {}
    void Float(const char*, float&) override {}
    void Double(const char*, double&) override {}
    void String(const char*, std::string&) override {}
    void Vector2(const char*, Vec2&) override {}
    void Vector3(const char*, Vec3&) override {}
    void ColorField(const char*, Color&) override {}
    void EnumField(const char*, int&, const EnumInfo&) override {}
    // A handle may point at an object or at a component, so both casts are tried; an empty handle
    // fails both and is skipped. The tree's root is stored instead of the object itself, because
    // the loop search compares whole templates.
    void RefField(const char*, RefBase& r, const RefTargetInfo&) override {
        Object* o = r.GetObject();
        GameObject* go = dynamic_cast<GameObject*>(o);
        if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
        if (!go || !go->IsTemplate()) return;
        GameObject* root = &go->transform().root().gameObject();
        if (std::find(out_.begin(), out_.end(), root) == out_.end()) out_.push_back(root);
    }
    bool BeginStruct(const char*) override { return true; }
    void EndStruct() override {}
    // Leaves the size argument alone: the collector only reads, and changing the size would ask
    // for a resize.
    bool BeginArray(const char*, size_t&) override { return true; }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndArray() override {}

private:
    std::vector<GameObject*>& out_;
};

// Adds to `out` without clearing it, so the recursion gathers the references of the whole tree
// into one list, each root once.
void ObjectLoaderCollectRefs(GameObject& o, std::vector<GameObject*>& out) {
    ObjectLoaderRefCollector collector(out);
    for (auto& c : o.Components())
        c->VisitFields(collector);
    for (Transform* child : o.transform().Children())
        ObjectLoaderCollectRefs(child->gameObject(), out);
}

// The chain of templates from `from` back to `to` through their references ("B", "C", ...), or empty.
bool ObjectLoaderFindChain(GameObject* from, GameObject* to, std::vector<GameObject*>& seen,
                           std::vector<std::string>& chain) {
    // Tested before `seen`, so reaching `to` counts as a hit even when a loop passes through it.
    if (from == to) return true;
    if (std::find(seen.begin(), seen.end(), from) != seen.end()) return false;
    // Stays marked when the search fails, so a template is expanded once at most, and a loop that
    // does not contain `to` cannot recurse forever.
    seen.push_back(from);
    std::vector<GameObject*> next;
    ObjectLoaderCollectRefs(*from, next);
    for (GameObject* n : next)
        if (ObjectLoaderFindChain(n, to, seen, chain)) {
            // Filled from the back while the calls return: with A -> B -> C -> A, a search from B
            // to A first inserts "A", then "C" in front of it. `from` itself is not in the chain;
            // the caller prints it.
            chain.insert(chain.begin(), n->name);
            return true;
        }
    return false;
}

} // namespace

std::vector<GameObject*> ObjectLoader::LoadFile(const std::string& path) {
    return LoadJson(ReadJsonFile(path), path);
}

std::vector<GameObject*> ObjectLoader::LoadFolder(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path().string()); // folders: LoadFile says so
    // A folder that cannot be opened gives an empty iteration with `ec` set, so the loop above is
    // passed over and the error is raised here.
    if (ec) throw DataError(folder, "", "a readable folder", ec.message());
    // Directory order is unspecified. Sorting fixes which file may copy from which through
    // "template", and which one wins when two define the same name.
    std::sort(files.begin(), files.end());
    std::vector<GameObject*> all;
    for (auto& f : files) {
        auto got = LoadFile(f);
        all.insert(all.end(), got.begin(), got.end());
    }
    // Only now is every file loaded, so only now does a missing "@Template" name count as an
    // error.
    Finish();
    return all;
}

// Anything that is not an object with "templates" is taken as a single object, and BuildObject
// rejects it if it is of another kind. The JSON paths for errors are built alongside: "" for a
// single object, "/templates/2" for the third of a list.
std::vector<GameObject*> ObjectLoader::LoadJson(const json& doc, const std::string& file) {
    std::vector<const json*> objects;
    std::vector<std::string> paths;
    if (doc.is_object() && doc.contains("templates")) {
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "templates")
                throw DataError(file, "/" + it.key(), "only \"templates\" at the top level",
                                "unknown field \"" + it.key() + "\"");
        const json& arr = doc["templates"];
        if (!arr.is_array()) throw DataError(file, "/templates", "an array of objects", DescribeJson(arr));
        for (size_t i = 0; i < arr.size(); ++i) {
            objects.push_back(&arr[i]);
            paths.push_back("/templates/" + std::to_string(i));
        }
    } else {
        objects.push_back(&doc);
        paths.push_back("");
    }
    std::vector<GameObject*> roots;
    std::vector<PendingRef> refs;
    FileUndo undo;
    undo.file = file;
    // Marks where this file's deferred references begin. If three were waiting and this file adds
    // two before failing, the list is cut back to three.
    const size_t deferredBefore = deferred_.size();
    try {
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* root = BuildObject(*objects[i], file, paths[i], nullptr, refs, nullptr, undo);
            roots.push_back(root);
        }
        // Runs after all objects are built, so a field may name a child or a template that stands
        // further down in the same file.
        for (auto& r : refs)
            Resolve(r, true);
    } catch (...) {
        // The entries go before the objects do, since they point into fields that Undo is about to
        // destroy.
        deferred_.resize(deferredBefore);
        Undo(undo);
        throw;
    }
    // A file with nothing deferred is final here and its undo record is dropped; Finish can only
    // take back files recorded in this list.
    if (deferred_.size() > deferredBefore) undo_.push_back(std::move(undo));
    return roots;
}

// Destroying the roots first matters when a file defines one name twice. The second entry in
// `replaced` then holds the file's own first template, whose handle now reads none and is skipped,
// and walking backwards ends with the template that had the name before the file.
void ObjectLoader::Undo(const FileUndo& undo) {
    // Every root the file created, also one that failed half-way, then the names it took over.
    for (const RefBase& r : undo.roots)
        if (auto* o = static_cast<GameObject*>(r.GetObject())) world_.DestroyImmediate(o);
    for (auto it = undo.replaced.rbegin(); it != undo.replaced.rend(); ++it)
        if (auto* old = static_cast<GameObject*>(it->second.GetObject()))
            world_.RegisterTemplate(it->first, *old);
}

// Builds one object and, by recursion, its children. A template root is built with both `parent`
// and `root` null; children get both set. References are only queued in `refs`, and the caller
// resolves them. A throw leaves a half-built tree behind, which the caller removes through `undo`.
GameObject* ObjectLoader::BuildObject(const json& j, const std::string& file, const std::string& path,
                                      Transform* parent, std::vector<PendingRef>& refs, GameObject* root,
                                      FileUndo& undo) {
    if (!j.is_object()) throw DataError(file, path, "an object", DescribeJson(j));
    static const std::vector<std::string> kKeys = {"name",     "tag",   "layer",    "active",     "position",
                                                   "rotation", "scale", "template", "components", "children"};
    // Checked before anything is created, so a misspelt field is an error and not silently
    // ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
            throw DataError(file, path + "/" + it.key(),
                            "a known field (name, tag, layer, active, position, rotation, scale, template, "
                            "components, children)",
                            "unknown field \"" + it.key() + "\"");

    std::string name;
    if (j.contains("name")) {
        if (!j["name"].is_string())
            throw DataError(file, path + "/name", "a string", DescribeJson(j["name"]));
        name = j["name"].get<std::string>();
    } else if (!parent) {
        // Only roots need a name, as they are looked up by it. A child without one gets an empty
        // name, or keeps the name its copy came with.
        throw DataError(file, path + "/name", "a name for the template", "none");
    }
    if (!parent) // remember what had this name, to put it back if the file fails
        undo.replaced.emplace_back(name, RefBase(world_.FindTemplate(name)));

    GameObject* o = nullptr;
    if (j.contains("template")) {
        const json& t = j["template"];
        if (!t.is_string()) throw DataError(file, path + "/template", "a template name", DescribeJson(t));
        // A copy needs its source at once, so unlike "@Template" this cannot wait for a later
        // file. A root may name the template it replaces: with "name" and "template" both "X", the
        // lookup still finds the earlier X, because the new one is registered further down.
        GameObject* src = world_.FindTemplate(t.get<std::string>());
        if (!src)
            throw DataError(file, path + "/template", "the name of a template loaded earlier",
                            DescribeJson(t));
        // A root is registered before its children are built, so a child can find its own
        // unfinished root under that name. Copying it here would put the template inside itself.
        if (parent && parent->IsChildOf(src->transform()))
            throw DataError(file, path + "/template", "a template other than the one being built",
                            DescribeJson(t));
        o = world_.CopyAsTemplate(*src, parent);
        if (j.contains("name")) o->name = name;
    } else {
        o = parent ? world_.CreateTemplateChild(name, parent) : world_.CreateTemplate(name);
    }
    // Recorded before any later check can throw, so that a half-built root is undone too. Children
    // are not recorded; they belong to the root's tree.
    if (!root) {
        root = o;
        undo.roots.emplace_back(o);
    }
    if (!parent) world_.RegisterTemplate(*o);

    // Object fields go through the same reader as components.
    JsonReader reader(j, file, path);
    // Starts from the object's present values, so a field the file leaves out keeps what the
    // copied template had.
    std::string tag = o->tag;
    int layer = o->layer();
    bool active = o->activeSelf();
    Vec3 pos = o->transform().localPosition(), rot = o->transform().localEulerAngles(),
         scale = o->transform().localScale();
    // Rotation is written back only when the file gives one. The angles above were derived from
    // the stored rotation and read back in 0..360, so writing them again could alter a copied
    // rotation slightly.
    bool hasRot = j.contains("rotation");
    reader("tag", tag);
    reader("layer", layer, ranges::kLayer);
    reader("active", active);
    reader("position", pos, ranges::kCoordinate);
    reader("rotation", rot, ranges::kAngle);
    reader("scale", scale, ranges::kScale);
    if (layer < 0 || layer > 31)
        throw DataError(file, path + "/layer", "a layer 0..31", DescribeJson(j["layer"]));
    o->tag = tag;
    o->SetLayer(layer);
    o->SetActive(active);
    o->transform().SetLocalPosition(pos);
    if (hasRot) o->transform().SetLocalEulerAngles(rot);
    o->transform().SetLocalScale(scale);

    // Stores the address of the field and its text instead of resolving now, since the target may
    // not exist yet. `root` is captured by value and must be set by this point. The extra handle
    // to the root lets Finish notice that the template is gone before it touches the raw pointers.
    auto resolver = [&refs, root, &file](RefBase& ref, const std::string& text, const RefTargetInfo& target,
                                         const std::string& p) {
        refs.push_back(PendingRef{&ref, text, target, file, p, root, RefBase(root)});
    };

    if (j.contains("components")) {
        const json& comps = j["components"];
        if (!comps.is_array())
            throw DataError(file, path + "/components", "an array of components", DescribeJson(comps));
        for (size_t i = 0; i < comps.size(); ++i) {
            const json& cj = comps[i];
            std::string cpath = path + "/components/" + std::to_string(i);
            if (!cj.is_object()) throw DataError(file, cpath, "a component object", DescribeJson(cj));
            if (!cj.contains("type") || !cj["type"].is_string())
                throw DataError(file, cpath + "/type", "a component type name",
                                cj.contains("type") ? DescribeJson(cj["type"]) : "none");
            std::string typeName = cj["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type)
                throw DataError(file, cpath + "/type", "a registered component type",
                                DescribeJson(cj["type"]));
            Component* c = nullptr;
            // Matches the exact type, not a base class, and takes the first hit. Components added
            // by earlier entries are searched too, so a second entry of the same type changes the
            // first one's component and does not add another.
            for (auto& existing : o->Components())
                if (&existing->Type() == type) c = existing.get();
            if (!c) {
                if (!type->CanCreate())
                    throw DataError(file, cpath + "/type", "a concrete component type",
                                    DescribeJson(cj["type"]));
                c = o->AddComponent(type->Create());
            }
            JsonReader cr(cj, file, cpath);
            cr.SetRefResolver(resolver);
            c->VisitFields(cr);
            // Must follow VisitFields, which is what marks keys as used. "type" is exempt because
            // it was read directly above, not through the reader.
            cr.CheckAllKeysUsed({"type"});
        }
    }
    if (j.contains("children")) {
        const json& kids = j["children"];
        if (!kids.is_array())
            throw DataError(file, path + "/children", "an array of objects", DescribeJson(kids));
        // Children are always added. On a copied template, an entry with the name of a copied
        // child creates a second child and leaves the copied one as it was.
        for (size_t i = 0; i < kids.size(); ++i)
            BuildObject(kids[i], file, path + "/children/" + std::to_string(i), &o->transform(), refs, root,
                        undo);
    }
    return o;
}

// Splits the text at the first '#', finds the object, picks the target on it, checks it and writes
// the field. "Body/Arm#Animator" gives the object part "Body/Arm" and the type part "Animator";
// "#Animator" has an empty object part and so means a component on the root.
void ObjectLoader::Resolve(const PendingRef& p, bool allowDefer) {
    std::string text = p.text;
    std::string objectPart = text, typePart;
    size_t hash = text.find('#');
    if (hash != std::string::npos) {
        objectPart = text.substr(0, hash);
        typePart = text.substr(hash + 1);
    }
    GameObject* obj = nullptr;
    if (!objectPart.empty() && objectPart[0] == '@') {
        obj = world_.FindTemplate(objectPart.substr(1));
        if (!obj) {
            // Only a missing template can wait. A wrong child path or component type inside the
            // file is reported at once.
            if (allowDefer) {
                deferred_.push_back(p);
                return;
            }
            throw DataError(p.file, p.path, "a loaded template",
                            "no template \"" + objectPart.substr(1) + "\"");
        }
        if (obj == p.root)
            throw DataError(p.file, p.path, "a template other than the one holding the field",
                            "\"" + text + "\" (it refers to itself)");
    } else if (objectPart.empty() || objectPart == ".") {
        obj = p.root;
    } else {
        // Paths start at the template root, even when the field sits on a component of a deeper
        // child.
        Transform* t = p.root->transform().Find(objectPart);
        if (!t)
            throw DataError(p.file, p.path, "a path of child names inside the template", "\"" + text + "\"");
        obj = &t->gameObject();
    }
    Object* target = nullptr;
    if (!typePart.empty()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typePart);
        if (!type)
            throw DataError(p.file, p.path, "a registered component type after '#'", "\"" + typePart + "\"");
        target = obj->GetComponent(*type);
        if (!target) throw DataError(p.file, p.path, "a " + typePart + " on that object", "none");
    } else if (p.target.wantsGameObject) {
        target = obj;
    } else {
        // Without '#', a component field takes the first component it accepts, so the order of
        // components decides when several fit.
        for (auto& c : obj->Components())
            if (p.target.accepts(c.get())) {
                target = c.get();
                break;
            }
        if (!target)
            throw DataError(p.file, p.path, "an object with a matching component", "\"" + text + "\"");
    }
    // Needed for the '#' branch above all, which finds the component by name without asking
    // whether the field can hold it.
    if (!p.target.accepts(target))
        throw DataError(p.file, p.path, "a reference of the field's type", "\"" + text + "\"");
    // Looks for a way back before the field is set, so the reference that would close a loop is
    // the one that fails. If A refers to B and B to A, the first to resolve passes, because the
    // other field is still empty; the second is refused. When that is A's field, the message shows
    // "A -> B -> A".
    if (obj->IsTemplate() && obj != p.root && !objectPart.empty() && objectPart[0] == '@') {
        // A template that leads back to itself through its references would make objects without end.
        std::vector<GameObject*> seen;
        std::vector<std::string> chain;
        if (ObjectLoaderFindChain(obj, p.root, seen, chain)) {
            std::string loop = p.root->name + " -> " + obj->name;
            for (const std::string& n : chain)
                loop += " -> " + n;
            throw DataError(p.file, p.path, "a template that does not lead back to \"" + p.root->name + "\"",
                            "\"" + text + "\", a loop " + loop);
        }
    }
    p.ref->Reset(target);
}

// Both lists are swapped out first, so they are empty afterwards even when this throws. A failure
// does not stop the loop: references of other files are still resolved.
void ObjectLoader::Finish() {
    std::vector<PendingRef> todo;
    todo.swap(deferred_);
    std::vector<FileUndo> undo;
    undo.swap(undo_);
    // Every file with a reference that still fails is taken back out; the first error is reported.
    std::optional<DataError> first;
    std::vector<std::string> failed;
    for (auto& p : todo) {
        // Has to come before Resolve, because `ref` and `root` are raw pointers into a tree that
        // no longer exists.
        if (!p.rootHandle.GetObject()) continue; // its template was removed meanwhile
        if (std::find(failed.begin(), failed.end(), p.file) != failed.end()) continue;
        try {
            Resolve(p, false);
        } catch (const DataError& e) {
            if (!first) first = e;
            failed.push_back(p.file);
            // Takes out all templates of the file, including those whose own references resolved.
            // A file loaded more than once has several records under its name, and each is undone.
            for (const FileUndo& u : undo)
                if (u.file == p.file) Undo(u);
        }
    }
    if (first) throw *first;
}

} // namespace tf
