/*
 * Builds the achievement list by copying a template row once per record and placing the copies on
 * a grid. Start first adapts the divisor to the screen's shape and finds the record source, then
 * calls BuildRows, which can be run again later because it removes its earlier rows first. The
 * rows made are kept in rows_ for that purpose.
 */
#include "game/presentation/achievements/ShowAllAchievements.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Screen.h"
#include "engine/services/GameServices.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/achievements/AchievementMainMenuBar.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/persistence/Achievements.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ShowAllAchievements)

void ShowAllAchievements::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("baseAchievementBar", baseAchievementBar);
    v("achievements", achievements);
    v("divisor", divisor);
    v("rowHeight", rowHeight, ranges::kExtent);
    v("rowsPerColumn", rowsPerColumn, ranges::kRows);
    v("columnWidth", columnWidth, ranges::kExtent);
}

void ShowAllAchievements::DeclareOperations(OpTable<ShowAllAchievements>& t) {
    t.Add("ShowAchievements", &ShowAllAchievements::ShowAchievements);
    t.Add("BuildRows", &ShowAllAchievements::BuildRows);
}

void ShowAllAchievements::Start() {
    const float aspect =
        Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 16.f / 9.f;
    // The field itself is overwritten, so later BuildRows calls use the scaled value. On a 1280 x
    // 720 screen a divisor of 4 becomes 2.25, and the row step 640 / 2.25, about 284; a wider
    // screen gives a larger step.
    divisor = divisor / aspect;
    Log::Info("Divisor: " + std::to_string(divisor));
    if (!achievements) achievements = GetComponent<Achievements>();
    BuildRows();
}

void ShowAllAchievements::BuildRows() {
    for (auto& r : rows_)
        if (GameObject* o = r.Get()) world()->Destroy(o);
    rows_.clear();
    GameObject* row = baseAchievementBar.Get();
    Achievements* list = achievements.Get();
    // The old rows are already gone at this point, so a missing template, a missing list or a
    // divisor of zero or less leaves the list empty. The divisor is tested even when rowHeight
    // sets the step.
    if (!row || !list || divisor <= 0) return;
    // Rows stack down from the list's top; without a fixed height each takes the screen height / divisor.
    const float step = rowHeight > 0 ? rowHeight : 640.f / divisor;
    int index = 0;
    int columns = 1;
    for (const auto& a : list->GetAllAchievements()) {
        // With rowsPerColumn 5, index 7 gives column 1 and row 2: one columnWidth to the right and
        // two steps down.
        const int column = rowsPerColumn > 0 ? index / rowsPerColumn : 0;
        const int rowInColumn = rowsPerColumn > 0 ? index % rowsPerColumn : index;
        columns = column + 1;
        GameObject* bar = world()->Instantiate(*row, std::nullopt, std::nullopt, &transform());
        // Switched on explicitly, so the template itself can stay inactive in the scene.
        bar->SetActive(true);
        // Offsets are added to the position copied from the template, which therefore decides
        // where the first row sits.
        if (auto* rect = bar->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vec2{rect->anchoredPosition.x + column * columnWidth,
                                           rect->anchoredPosition.y - rowInColumn * step});
        if (auto* b = bar->GetComponent<AchievementMainMenuBar>())
            b->SetUpBar(a.achievementName, a.description, a.achievementID, a.icon, a.isHidden);
        rows_.emplace_back(bar);
        ++index;
    }
    if (auto* rect = GetComponent<RectTransform>()) {
        // The first column is the fullest, so it sets the height: 7 rows at 5 per column make 5
        // steps high and 2 columns wide. A single column keeps the width it had.
        const int rowsShown = rowsPerColumn > 0 ? std::min(index, rowsPerColumn) : index;
        rect->sizeDelta.y = rowsShown * step;
        if (rowsPerColumn > 0) rect->sizeDelta.x = columns * columnWidth;
    }
}

void ShowAllAchievements::ShowAchievements() {
    GameServices* services = GameServices::Get();
    // Does nothing while the player is signed out; no sign-in is started from here.
    if (services && services->IsSignedIn()) services->ShowAchievements();
}

} // namespace tf::game
