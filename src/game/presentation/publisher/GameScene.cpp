/*
 * Pays out gold waiting from reward boxes when the match scene starts, then watches for the
 * victory picture and opens the box screen after a delay. Start saves the match controller that
 * VictoryShown later follows down to the dialog. The flag boxShown_ ends Update's work for good;
 * it is set by Start when the publisher layer is off, or by Update when the delay has run out.
 */
#include "game/presentation/publisher/GameScene.h"

#include "game/presentation/hud/MatchPresentation.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/publisher/GameEntry.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/publisher/BoxUiManager.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GameScene)

void GameScene::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("boxDelay", boxDelay, ranges::kSeconds);
    v("prizeStoreKey", prizeStoreKey);
}

void GameScene::Start() {
    if (!GameEntry::Enabled()) {
        boxShown_ = true; // no reward boxes either
        return;
    }
    GameEntry::Ad().ShowLoadingPanel(false);
    GameEntry::Ad().CanvasLogEnable(false);
    BoxUiManager::Ensure();
    GameManager* gm = world()->FindObjectOfType<GameManager>();
    gameManager_ = gm;
    Team* player = gm ? gm->player.Get() : nullptr;
    // Leaving before the store is read keeps the gold there for a later match when this one has no
    // player.
    if (!player) return;
    Store& store = SaveManager::TheStore();
    const int gold = store.GetInt(prizeStoreKey, 0);
    if (gold <= 0) return;
    // Zeroing the key keeps the next match from paying the same gold again.
    store.SetInt(prizeStoreKey, 0);
    player->currentGold += gold;
    player->didChangeGoldAmount.Raise(player, gold);
    paidFromBoxes_ = gold;
    Log::Info("[GameScene] reward boxes: +" + std::to_string(gold) + " gold");
}

bool GameScene::VictoryShown() const {
    // The match controller found at start-up (searching every object for it each frame cost 3% of a
    // headless match).
    const GameManager* gm = gameManager_.Get();
    const MatchPresentation* presentation = gm ? MatchPresentation::Of(gm) : nullptr;
    const HUDVC* hud = presentation ? presentation->hudVC.Get() : nullptr;
    const GameOverDialogVC* dialog = hud ? hud->gameOverDialogVC.Get() : nullptr;
    if (!dialog || !MenuLinks::Shown(dialog->container.Get())) return false;
    const Image* victory = dialog->victoryImage.Get();
    return victory && victory->gameObject().activeInHierarchy();
}

void GameScene::Update() {
    if (boxShown_) return;
    // Below zero means the victory has not been seen yet. The frame that sees it only sets the
    // clock to 0, and the dialog is not checked again after that. With boxDelay 1.5 and frames of
    // 0.5 s, the box screen is asked for on the third frame after it.
    if (victoryFor_ < 0) {
        if (VictoryShown()) victoryFor_ = 0;
        return;
    }
    victoryFor_ += Time::UnscaledDeltaTime();
    if (victoryFor_ < boxDelay) return;
    // Set before the manager is fetched, so a missing manager means no box for this match rather
    // than a new try each frame.
    boxShown_ = true;
    if (BoxUiManager* boxes = BoxUiManager::Ensure()) boxes->ShowBox();
}

} // namespace tf::game
