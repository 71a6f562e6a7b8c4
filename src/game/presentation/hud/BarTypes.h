#pragma once
// The health bars, floating numbers, message line and info boxes: their component types, registered under
// their names for the data files (data/ui/health.json, damage_text.json, messages.json and the unit bar in
// data/templates/units/common.json), and the check of their data.
#include <string>
#include <vector>

namespace tf {
class GameObject;
}

namespace tf::game {

void RegisterBarTypes();

// Checks every bar, number, manager and message line in the trees of `roots` (the templates a file
// loaded). Throws DataError naming `file` and the object, component and field.
void ValidateBarTemplates(const std::vector<GameObject*>& roots, const std::string& file);

} // namespace tf::game
