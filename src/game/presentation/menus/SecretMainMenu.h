#pragma once
// SecretMainMenu: a hidden tap target on the title screen. `tapsNeeded` taps within `maxTime` seconds of the
// first unlock it and fire `click` (once per menu visit); taps spread wider than the window start over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBinding.h"

namespace tf::game {

class SecretMainMenu : public Component, public PointerHandler {
    TF_COMPONENT(SecretMainMenu, Component)
public:
    float elapsedTime = 0;
    float maxTime = 2;
    int taps = 0;
    int tapsNeeded = 5;
    bool trackingTime = false;
    std::vector<UiBinding> click;
    bool unlocked = false;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SecretMainMenu>& t);
    void Update() override;
    void OnPointerDown(PointerData& data) override { Tap(); }

    void Tap();
    void Advance(float dt);
};

} // namespace tf::game
