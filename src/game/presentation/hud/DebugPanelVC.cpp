/*
 * Keeps a running text log in one label and switches the panel between a strip and its full
 * height, each toggle resizing the panel, hiding or showing the label and logging a line about
 * itself.
 */
#include "game/presentation/hud/DebugPanelVC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DebugPanelVC)

void DebugPanelVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("debugLog", debugLog);
    v("expanded", expanded);
}

void DebugPanelVC::DeclareOperations(OpTable<DebugPanelVC>& t) {
    t.Add("ToggleExpand", &DebugPanelVC::ToggleExpand);
    t.Add("Log", &DebugPanelVC::Log);
    t.Add("ClearLog", &DebugPanelVC::ClearLog);
}

void DebugPanelVC::ToggleExpand() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (expanded) {
        if (rect) rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, kCollapsedHeight);
        if (Label* label = debugLog.Get()) label->gameObject().SetActive(false);
        Log("debug log collapsed");
    } else {
        if (rect) rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, kExpandedHeight);
        Log("debug log expanded");
        if (Label* label = debugLog.Get()) label->gameObject().SetActive(true);
    }
    expanded = !expanded;
}

void DebugPanelVC::Log(const std::string& content) {
    // Each entry goes on a new line after the old text, so the first entry in an empty log is
    // preceded by a line break.
    if (Label* label = debugLog.Get()) label->SetText(label->Text() + "\n" + content);
}

// The notice is logged after the wipe; the other way round it would be erased with the rest.
void DebugPanelVC::ClearLog() {
    if (Label* label = debugLog.Get()) label->SetText("");
    Log("debug log cleared");
}

} // namespace tf::game
