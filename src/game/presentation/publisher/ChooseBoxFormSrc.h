#pragma once
// ChooseBoxFormSrc: the choose-a-box screen. Three keys; each key opens one box (its third child, the lid,
// is hidden) and pays the box's prize: gold for the player's next match, kept in the store. The close
// button appears 5 seconds after the screen is shown (on the unscaled clock: the screen follows a won
// match, whose clock has run down to a standstill). Without keys the get-key button is shown; its rewarded
// advert refills the keys (VideoGetKey).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class ChooseBoxFormSrc : public Component {
    TF_COMPONENT(ChooseBoxFormSrc, Component)
public:
    static constexpr int kFullKeys = 3;
    static constexpr int kLidChild = 2;

    std::vector<Ref<GameObject>> Boxes; // box 1 is Boxes[0]
    Ref<GameObject> KeyRoot, key1, key2, key3, btnClose, btnGetKey;
    int keyCount = kFullKeys;
    int index = 0; // the last box opened
    float closeDelay = 5.f;
    std::vector<int> prizes; // gold per box, dealt out afresh each time the screen is shown
    std::string prizeStoreKey = "PublisherBoxGold"; // gold waiting for the next match
    std::string prizeFormat = "{0}";                // "{0}" becomes the box's gold

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ChooseBoxFormSrc>& t);
    void OnEnable() override;
    void Update() override;

    void OnClickBox(int id);
    void OnClickGetKey();
    void VideoGetKey();
    void VideoGetPower();
    void ShowClose();
    // Bound to the close button.
    void Hide();
    // Bound by the tap-to-open screen once its box is open.
    void Show();

    // The key display for `keyCount` (also run each frame).
    void UpdateKeys();
    // Gold the box pays (0 outside the boxes).
    int PrizeOf(int id) const;
    // Gold waiting in the store for the next match.
    int StoredGold() const;

private:
    GameObject* Lid(int id, const char* what) const;
    std::vector<int> dealt_;
    float shownFor_ = 0.f;
};

} // namespace tf::game
