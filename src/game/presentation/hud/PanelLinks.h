#pragma once
// PanelLinks: how the HUD reaches panels whose classes live in other parts of the interface (turret menu,
// upgrades screen, pause menu, game-over dialog, base health bars). They are held as plain component
// references; the HUD calls their named operations and fills their declared reference fields by name, and
// does nothing where the panel (or the operation, or the field) is absent.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class GameObject;
}

namespace tf::game {

class PanelLinks {
public:
    PanelLinks() = delete;

    // The first component of `object` whose type (or a base of it) is named `typeName`; null if none.
    static Component* ComponentNamed(const GameObject* object, std::string_view typeName);
    // Calls `op` on the panel if it exists and has that operation; false otherwise (nothing logged).
    static bool Call(const Ref<Component>& panel, std::string_view op, const OpArg& arg = {});
    // Sets the panel's declared reference field `field` to `target` when the field exists and accepts the
    // target's type; false otherwise.
    static bool SetRef(Component* panel, std::string_view field, Object* target);
    // The target of the panel's declared reference field `field`, or null.
    static Object* GetRef(Component* panel, std::string_view field);
};

} // namespace tf::game
