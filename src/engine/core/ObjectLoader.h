#pragma once
// Builds templates from JSON object files.
//
// A file is {"templates": [object, ...]} or a single object. An object:
//   {"name": "Clubman", "tag": "Unit", "layer": 8, "active": true,
//    "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [sx, sy, sz],
//    "template": "OtherTemplate",            (optional: start from a copy of a loaded template)
//    "components": [{"type": "Unit", "health": 100, ...}, ...],
//    "children": [object, ...]}
// With "template", listed components change the copied component of the same type, or are added.
// References in fields are texts resolved once the whole file is built: "" (the template root), "Body/Arm"
// (a path of child names from the root), "Body/Arm#Animator" (a component on it), "@Template" or
// "@Template#Type" (another template). Errors are DataError naming the file and JSON path; a file that
// fails adds no templates and leaves the templates loaded before it as they were. "@Template" references to
// templates not loaded yet wait for Finish(); when one still fails there, the templates of its file are
// removed the same way.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

namespace tf {

class World;
class GameObject;
class Transform;

class ObjectLoader {
public:
    explicit ObjectLoader(World& world) : world_(world) {}
    // Loads every template of a file; returns their roots. Throws DataError.
    std::vector<GameObject*> LoadFile(const std::string& path);
    std::vector<GameObject*> LoadJson(const nlohmann::json& doc, const std::string& fileName);
    // Loads every *.json file of a folder (sorted by name), then resolves "@Template" references.
    std::vector<GameObject*> LoadFolder(const std::string& folder);
    // Resolves "@Template" references that named templates loaded after them. Throws DataError.
    void Finish();

private:
    struct PendingRef {
        RefBase* ref;
        std::string text;
        RefTargetInfo target;
        std::string file, path;
        GameObject* root;
        RefBase rootHandle; // the template holding the field; the ref is dropped if it is gone
    };
    // What a file put in place: its template roots and the names they took over.
    struct FileUndo {
        std::string file;
        std::vector<RefBase> roots;
        std::vector<std::pair<std::string, RefBase>> replaced; // earlier template of that name, or none
    };
    GameObject* BuildObject(const nlohmann::json& j, const std::string& file, const std::string& path,
                            Transform* parent, std::vector<PendingRef>& refs, GameObject* root,
                            FileUndo& undo);
    void Resolve(const PendingRef& p, bool templatesOnlyLater);
    void Undo(const FileUndo& undo);
    World& world_;
    std::vector<PendingRef> deferred_;
    std::vector<FileUndo> undo_; // files with deferred references, until Finish
};

} // namespace tf
