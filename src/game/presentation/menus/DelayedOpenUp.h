#pragma once
// DelayedOpenUp: shows a group of objects, at once or after a delay, and hides them again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class DelayedOpenUp : public Component {
    TF_COMPONENT(DelayedOpenUp, Component)
public:
    std::vector<Ref<GameObject>> items;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<DelayedOpenUp>& t);

    void OpenMenu(float delay) { Invoke("Open", delay); }
    void Open() { SetAll(true); }
    void Close() { SetAll(false); }

private:
    void SetAll(bool active);
};

} // namespace tf::game
