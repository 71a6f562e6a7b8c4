#pragma once
// DebugPanelVC: the developer log panel (shown when the settings' showDebugUI is set). It collapses to a
// strip and expands to show its log.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class DebugPanelVC : public Component {
    TF_COMPONENT(DebugPanelVC, Component)
public:
    // Panel heights, UI units.
    static constexpr float kCollapsedHeight = 30;
    static constexpr float kExpandedHeight = 220;

    Ref<Label> debugLog;
    bool expanded = false;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DebugPanelVC>& t);

    void ToggleExpand();
    void Log(const std::string& content);
    void ClearLog();
};

} // namespace tf::game
