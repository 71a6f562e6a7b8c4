#pragma once
// BoxUiManager: the reward-box screens' manager, one object that survives scene loads (the first manager
// made becomes `instance`). It hides the tap-to-open screen at start-up and then calls ShowAds every 45
// seconds; only RunAdd(1) (ShowBox) shows anything, and only after the gate moment (6 September 2024,
// 19:00:00 local time, in data/publisher/boxes.json).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BoxUiManager : public Component {
    TF_COMPONENT(BoxUiManager, Component)
public:
    static constexpr const char* kTemplateName = "BoxUiManager";
    static constexpr float kShowAdsEvery = 45.f;

    Ref<GameObject> OpenboxForm;
    // The gate: boxes show only after this local date and time.
    int gateYear = 2024, gateMonth = 9, gateDay = 6, gateHour = 19, gateMinute = 0, gateSecond = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<BoxUiManager>& t);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The first manager made (null once it is gone).
    static BoxUiManager* instance();
    // The manager of the current World, made from its template when there is none yet.
    static BoxUiManager* Ensure();

    void ShowAds();
    void ShowBox();
    void ShowAddNative(const std::string& args);
    void RunAdd(int id);
    // True when the local date and time now is later than the moment given.
    static bool IsExpired(int year, int month, int day, int hour, int minute, int second);
    // SDK callbacks: the text goes to the log.
    void ReceiveArea(const std::string& args);
    void ReceiveInfo(const std::string& args);

private:
    static inline Ref<BoxUiManager> instance_{};
};

} // namespace tf::game
