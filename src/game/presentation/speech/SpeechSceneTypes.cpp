/*
 * Makes the speech components known to the type registry and checks the SpeechBubble components in
 * loaded templates before they are used.
 */
#include "game/presentation/speech/SpeechSceneTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "game/presentation/speech/SpeechBubble.h"
#include "game/presentation/speech/SpeechSceneVC.h"

namespace tf::game {

namespace {
// Checks an object before its children and builds the path from object names, as in
// "/Root/Panel/SpeechBubble". The exception from Validate ends the walk, so only the first bad
// bubble is reported.
void SpeechSceneValidateTree(const GameObject& o, const std::string& at, const std::string& file) {
    if (const auto* b = o.GetComponent<SpeechBubble>()) b->Validate(file, at + "/SpeechBubble");
    for (const Transform* child : o.transform().Children())
        SpeechSceneValidateTree(child->gameObject(), at + "/" + child->gameObject().name, file);
}
} // namespace

void RegisterSpeechTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<SpeechBubble>();
    r.Register<SpeechSceneVC>();
}

void ValidateSpeechTemplates(const std::vector<GameObject*>& roots, const std::string& file) {
    for (const GameObject* root : roots)
        if (root) SpeechSceneValidateTree(*root, "/" + root->name, file);
}

} // namespace tf::game
