#pragma once
// ShowAllAchievements: the main menu's list of every achievement, one row (AchievementMainMenuBar) per record in
// menu order, spaced by the screen height over `divisor` (or by `rowHeight`); with `rowsPerColumn` the rows wrap
// into columns `columnWidth` apart, for a list that scrolls sideways. And the button that opens the game
// service's own achievements screen when the player is signed in.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class Achievements;

class ShowAllAchievements : public Component {
    TF_COMPONENT(ShowAllAchievements, Component)
public:
    Ref<GameObject> baseAchievementBar; // template of one row
    Ref<Achievements> achievements;
    float divisor = 4;
    float rowHeight = 0;   // UI units per row; 0: the screen height over the divisor
    int rowsPerColumn = 0; // rows before the next column starts; 0: one column
    float columnWidth = 0; // UI units from one column to the next

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ShowAllAchievements>& t);
    void Start() override;

    void ShowAchievements();
    // Lays the rows out again (after a sign-in or when the list is opened).
    void BuildRows();

private:
    std::vector<Ref<GameObject>> rows_;
};

} // namespace tf::game
