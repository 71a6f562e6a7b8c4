/*
 * Runs a screen where keys are spent to open boxes that pay gold into the store. OnEnable starts a
 * fresh round: full keys, closed lids and shuffled prizes in dealt_, which both the labels and the
 * payout read through PrizeOf. OnClickBox spends a key and pays; Update times the close button and
 * redraws the keys from keyCount, so methods that change the count need not touch the display. A
 * box's lid doubles as its state: active means closed.
 */
#include "game/presentation/publisher/ChooseBoxFormSrc.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ChooseBoxFormSrc)

void ChooseBoxFormSrc::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Boxes", Boxes);
    v("KeyRoot", KeyRoot);
    v("key1", key1);
    v("key2", key2);
    v("key3", key3);
    v("btnClose", btnClose);
    v("btnGetKey", btnGetKey);
    v("keyCount", keyCount);
    v("index", index);
    v("closeDelay", closeDelay, ranges::kSeconds);
    v("prizes", prizes, ranges::kGold);
    v("prizeStoreKey", prizeStoreKey);
    v("prizeFormat", prizeFormat);
}

void ChooseBoxFormSrc::DeclareOperations(OpTable<ChooseBoxFormSrc>& t) {
    t.Add("OnClickBox", &ChooseBoxFormSrc::OnClickBox);
    t.Add("OnClickGetKey", &ChooseBoxFormSrc::OnClickGetKey);
    t.Add("VideoGetKey", &ChooseBoxFormSrc::VideoGetKey);
    t.Add("VideoGetPower", &ChooseBoxFormSrc::VideoGetPower);
    t.Add("ShowClose", &ChooseBoxFormSrc::ShowClose);
    t.Add("Hide", &ChooseBoxFormSrc::Hide);
    t.Add("Show", &ChooseBoxFormSrc::Show);
}

namespace {
void ChooseBoxShow(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
} // namespace

void ChooseBoxFormSrc::OnEnable() {
    keyCount = kFullKeys;
    for (const Ref<GameObject>* o : {&KeyRoot, &key1, &key2, &key3})
        ChooseBoxShow(*o, true);
    ChooseBoxShow(btnClose, false);
    ChooseBoxShow(btnGetKey, false);
    shownFor_ = 0.f;
    // Every box closed again, with its prize dealt out afresh.
    dealt_ = prizes;
    // Shuffles from the back, swapping each last place with a random one at or before it. The
    // drawn index must stay below i, as i itself lies outside the part still being shuffled. Lists
    // of no or one prize skip the loop.
    Random& random = Random::Current();
    for (size_t i = dealt_.size(); i > 1; --i)
        std::swap(dealt_[i - 1], dealt_[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    for (size_t i = 0; i < Boxes.size(); ++i) {
        GameObject* box = Boxes[i].Get();
        if (!box) continue;
        const auto children = box->transform().Children();
        // A box needs at least three children to have a lid at index 2; one with fewer is left as
        // it is here, and Lid rejects it on a click.
        if (children.size() > kLidChild) children[kLidChild]->gameObject().SetActive(true);
        if (Label* prize = box->GetComponentInChildren<Label>(true)) {
            std::string text = prizeFormat;
            // Box ids start at 1 while i starts at 0, hence the + 1. The label is filled through
            // PrizeOf, so it agrees with what OnClickBox will pay.
            if (size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(PrizeOf(static_cast<int>(i) + 1)));
            prize->SetText(text);
        }
    }
}

void ChooseBoxFormSrc::Update() {
    // Once the delay has passed this test fails, so the timer calls ShowClose once per showing.
    if (shownFor_ < closeDelay) {
        shownFor_ += Time::UnscaledDeltaTime();
        if (shownFor_ >= closeDelay) ShowClose();
    }
    UpdateKeys();
}

void ChooseBoxFormSrc::UpdateKeys() {
    const bool any = keyCount > 0;
    // Keys disappear from key1 onwards: with 2 left, key1 is hidden while key2 and key3 stay. At 0
    // the root goes too and the get-key button takes over.
    ChooseBoxShow(key1, keyCount >= 3);
    ChooseBoxShow(key2, keyCount >= 2);
    ChooseBoxShow(key3, keyCount >= 1);
    ChooseBoxShow(KeyRoot, any);
    ChooseBoxShow(btnGetKey, !any);
}

int ChooseBoxFormSrc::PrizeOf(int id) const {
    // With fewer prizes than boxes, the boxes beyond the list pay 0: given 3 prizes, id 3 reads
    // dealt_[2] and id 4 gives 0.
    if (id < 1 || id > static_cast<int>(dealt_.size())) return 0;
    return dealt_[static_cast<size_t>(id - 1)];
}

int ChooseBoxFormSrc::StoredGold() const {
    return SaveManager::TheStore().GetInt(prizeStoreKey, 0);
}

// Finds the lid of a box by its 1-based id, or logs a warning and returns null when the id is out
// of range, the box is unset or it has too few children. `what` names the calling operation in the
// log.
GameObject* ChooseBoxFormSrc::Lid(int id, const char* what) const {
    if (id < 1 || id > static_cast<int>(Boxes.size()) || !Boxes[static_cast<size_t>(id - 1)]) {
        std::string line = "[ChooseBoxFormSrc] ";
        line += what;
        line += ": no box ";
        line += std::to_string(id);
        Log::Warning(line);
        return nullptr;
    }
    const auto children = Boxes[static_cast<size_t>(id - 1)]->transform().Children();
    if (children.size() <= kLidChild) {
        std::string line = "[ChooseBoxFormSrc] ";
        line += what;
        line += ": box ";
        line += std::to_string(id);
        line += " has no third child";
        Log::Warning(line);
        return nullptr;
    }
    return &children[kLidChild]->gameObject();
}

void ChooseBoxFormSrc::OnClickBox(int id) {
    // All the checks come before any change, so a click without keys, on a bad id or on an open
    // box costs nothing.
    if (keyCount < 1) return;
    GameObject* lid = Lid(id, "OnClickBox");
    if (!lid) return;
    if (!lid->activeSelf()) {
        Log::Info("[ChooseBoxFormSrc] box " + std::to_string(id) + " is open already");
        return;
    }
    index = id;
    lid->SetActive(false);
    --keyCount;
    const int gold = PrizeOf(id);
    if (gold > 0) {
        Store& store = SaveManager::TheStore();
        // Adds to the gold already waiting, so several boxes build up: 50 stored plus a prize of
        // 20 leaves 70. A box worth 0 still uses its key but leaves the store alone.
        store.SetInt(prizeStoreKey, store.GetInt(prizeStoreKey, 0) + gold);
        Log::Info("[ChooseBoxFormSrc] box " + std::to_string(id) + ": " + std::to_string(gold) +
                  " gold for the next match");
    }
}

void ChooseBoxFormSrc::OnClickGetKey() {}

void ChooseBoxFormSrc::VideoGetKey() {
    // Sets the count to full instead of adding, so it never exceeds three; the next Update shows
    // the keys again.
    keyCount = kFullKeys;
}

void ChooseBoxFormSrc::VideoGetPower() {
    // Pays no gold and takes no key. Before any box has been opened index is 0 by default, which
    // Lid turns down with a warning.
    if (GameObject* lid = Lid(index, "VideoGetPower")) lid->SetActive(false);
}

void ChooseBoxFormSrc::ShowClose() {
    ChooseBoxShow(btnClose, true);
}

void ChooseBoxFormSrc::Hide() {
    gameObject().SetActive(false);
}

void ChooseBoxFormSrc::Show() {
    // Activating the object leads to OnEnable, which deals the new round.
    gameObject().SetActive(true);
}

} // namespace tf::game
