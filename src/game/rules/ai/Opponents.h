#pragma once
// Opponents: one opponent controller template per opponent (each carrying a BaseAISpawner), and the choice
// of template for an AIOpponent value.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

struct Opponents {
    Ref<GameObject> DefaultAI;
    Ref<GameObject> bromAI;
    Ref<GameObject> generalGerardAI;
    Ref<GameObject> hannibalAI;
    Ref<GameObject> ramnificentAI;
    Ref<GameObject> gongasAI;
    Ref<GameObject> hadesAI;
    Ref<GameObject> leonAI;
    Ref<GameObject> rasputinAI;
    Ref<GameObject> stalinAI;
    Ref<GameObject> voltAI;

    void VisitFields(FieldVisitor& v);

    // The template of an opponent; Default and any value outside 1 to 10 give DefaultAI.
    GameObject* ForOpponent(GlobalVariables::AIOpponent opponent) const;
    // Every template set and carrying a BaseAISpawner. Throws DataError naming `file` and the field.
    void Validate(const std::string& file, const std::string& path) const;
};

} // namespace tf::game
