#pragma once
// PublisherHarness: the "publisher" entry of the harness' state dumps and the actions on the stand-in's
// pages and the box screens.
//   "publisher": {"adShowing": true, "adKind": "rewarded", "rewardsPaid": 1, "boxForm": "open",
//                 "keys": 3, "fill": 0.42}
// "adKind" is "interstitial", "rewarded", "privacy", "service" or "" ; "boxForm" is "open" (tap-to-open),
// "choose" (choose-a-box) or "" (neither). Actions: "closeAdvert" (the close button, when it is shown),
// "watchAdvert" (the rewarded video runs to its end), "tapBox" (a press on the box and its release next
// frame), "showBox" (BoxUiManager.ShowBox), "openBox" {"id": n} (a box of the choose-a-box screen),
// "menuButton" {"op": "OnClickYinsi" | "OnClickKefu"} (the main menu's privacy and customer-service buttons),
// "resign" (GameManager.ResignGameToMainMenu, the pause menu's confirmed main-menu choice).
#include <nlohmann/json.hpp>

namespace tf {
class World;
}

namespace tf::game {

class PublisherHarness {
public:
    PublisherHarness() = delete;
    static constexpr const char* kName = "publisher";
    static void Register();
    static nlohmann::json Dump(World& world);
};

} // namespace tf::game
