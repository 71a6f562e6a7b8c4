/*
 * Fills one achievement row from the values its caller passes in, then adjusts the look to the
 * saved completion state. SetUpBar writes the plain title, text and icon first and lays the locked
 * and hidden looks over them, so the order of its steps matters.
 */
#include "game/presentation/achievements/AchievementMainMenuBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AchievementMainMenuBar)

void AchievementMainMenuBar::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("achievementName", achievementName);
    v("description", description);
    v("achievementIcon", achievementIcon);
    v("lockedSprite", lockedSprite);
    v("lockedImage", lockedImage);
    v("barImage", barImage);
}

void AchievementMainMenuBar::SetUpBar(const std::string& title, const std::string& desc,
                                      const std::string& id, const std::string& icon, bool isHidden) {
    if (Label* l = achievementName.Get()) l->SetText(title);
    if (Label* l = description.Get()) l->SetText(desc);
    if (Image* i = achievementIcon.Get()) i->SetSprite(icon);
    SaveManager* save = SaveManager::Instance();
    // Without a save manager the row counts as locked. A completed row returns here, so isHidden
    // has no effect on it.
    if (save && save->IsAchievementCompleted(id)) {
        if (Image* lock = lockedImage.Get()) lock->gameObject().SetActive(false);
        return;
    }
    if (Image* bar = barImage.Get()) bar->SetColor(Color{0.4f, 0.4f, 0.4f, 0.8f});
    if (Image* lock = lockedImage.Get()) {
        lock->gameObject().SetActive(true);
        // An empty lockedSprite leaves the lock image with the sprite it already has.
        if (!lockedSprite.empty()) lock->SetSprite(lockedSprite);
        lock->SetColor(Color{1, 1, 1, 0.5f});
    }
    // Overwrites the real texts set above; the icon keeps its sprite and is tinted black, so only
    // its shape shows.
    if (isHidden) {
        if (Label* l = achievementName.Get()) l->SetText("????????");
        if (Label* l = description.Get()) l->SetText("@str:achievement.hidden.description");
        if (Image* i = achievementIcon.Get()) i->SetColor(Color{0, 0, 0, 0.5f});
    }
}

} // namespace tf::game
