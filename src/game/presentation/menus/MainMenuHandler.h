#pragma once
// MainMenuHandler: the actions that start a match. It writes the mode, the opponent and the difficulty into
// the global state, puts the normal or the developer rules in force (the developer switch) and loads the
// match scene in the background, showing "加载中... " and the progress while it loads.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Label;
struct SceneLoadOperation;
} // namespace tf

namespace tf::game {

class MainMenuHandler : public Component {
    TF_COMPONENT(MainMenuHandler, Component)
public:
    static constexpr const char* kLoadingPrefix = "加载中... ";
    static constexpr const char* kProgressFormat = "#0.00%";

    Ref<Label> loadingText;
    Ref<GameObject> loadingScreen;                        // shown while the match loads
    std::shared_ptr<SceneLoadOperation> loadingOperation; // the background load of the match scene
    bool loading = false;
    bool isDevModeOn = false; // the developer switch

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MainMenuHandler>& t);
    void Awake() override;
    void Update() override;

    // The Play button: the next match shows the tutorial, normal rules.
    void PlayGameButton();
    // 1 Easy, 2 Normal, 3 Hard, 4 Insane, anything else Easy.
    void StartGame(int difficulty);
    void StartGeneralsMode(GlobalVariables::AIOpponent general);
    void PlayGameButtonDevMode();
    void SetUpGodMode();
    void StartLoading();
    // The label's text for a load progress of 0..1.
    static std::string LoadingTextFor(float progress);
};

} // namespace tf::game
