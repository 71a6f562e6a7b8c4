/*
 * Makes the HUD's bar, number and message components known to the type registry and checks
 * templates that use them. The check starts at the roots of one loaded file and walks down each
 * object tree, handing every component it looks for the file name and a slash-separated object
 * path. The components do the real checking in their own Validate methods, so this code only
 * decides which types are visited and how their place is spelled.
 */
#include "game/presentation/hud/BarTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "game/presentation/hud/DamageText.h"
#include "game/presentation/hud/DamageTextKnockBack.h"
#include "game/presentation/hud/DamageTextManager.h"
#include "game/presentation/hud/ErrorMessageText.h"
#include "game/presentation/hud/GeneralInfoBox.h"
#include "game/presentation/hud/HealthBar.h"
#include "game/presentation/hud/HealthBarVC.h"
#include "game/presentation/hud/NotchedHealthBarVC.h"
#include "game/presentation/hud/UnitInfoKeyValuePairVC.h"

namespace tf::game {

void RegisterBarTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<HealthBar>();
    r.Register<HealthBarVC>();
    r.Register<NotchedHealthBarVC>();
    r.Register<DamageText>();
    r.Register<DamageTextKnockBack>();
    r.Register<DamageTextManager>();
    r.Register<ErrorMessageText>();
    r.Register<GeneralInfoBox>();
    r.Register<UnitInfoKeyValuePairVC>();
}

namespace {

// Checks an object before its children, so the parent's fault is reported first when both are
// wrong. The path grows by one name per level: a DamageText on "Gold" under the root "Hud" is
// reported at "/Hud/Gold/DamageText".
void ValidateTree(const GameObject& o, const std::string& at, const std::string& file) {
    if (const auto* c = o.GetComponent<HealthBar>()) c->Validate(file, at + "/HealthBar");
    if (const auto* c = o.GetComponent<HealthBarVC>()) c->Validate(file, at + "/HealthBarVC");
    if (const auto* c = o.GetComponent<NotchedHealthBarVC>()) c->Validate(file, at + "/NotchedHealthBarVC");
    if (const auto* c = o.GetComponent<DamageText>()) c->Validate(file, at + "/DamageText");
    if (const auto* c = o.GetComponent<DamageTextManager>()) c->Validate(file, at + "/DamageTextManager");
    if (const auto* c = o.GetComponent<ErrorMessageText>()) c->Validate(file, at + "/ErrorMessageText");
    for (const Transform* child : o.transform().Children())
        ValidateTree(child->gameObject(), at + "/" + child->gameObject().name, file);
}

} // namespace

void ValidateBarTemplates(const std::vector<GameObject*>& roots, const std::string& file) {
    // Null roots are skipped, so the list may have gaps.
    for (const GameObject* root : roots)
        if (root) ValidateTree(*root, "/" + root->name, file);
}

} // namespace tf::game
