#pragma once
// The scenes around the match, each built from its own data folder: the consent form with its splash
// ("_Scenes/Consent", data/publisher/consent), the logo splash ("_Scenes/Splash", data/publisher/splash) and
// the main menu ("_Scenes/MainMenu", data/menu). Like the match, a scene's data is read into the World's
// templates on its first build and reused afterwards; the scene template only groups its objects, each of
// which becomes a root of the world. The menu also reads the publisher stand-in's pages.
#include <string>

namespace tf {
class World;
}

namespace tf::game {

class FrontDoorScenes {
public:
    static constexpr const char* kConsentScene = "_Scenes/Consent";
    static constexpr const char* kSplashScene = "_Scenes/Splash";
    static constexpr const char* kMainMenuScene = "_Scenes/MainMenu";

    // Registers the three scenes, in the flow's order (consent first: it loads build index 1, the splash).
    static void Register();
    // Builds the scene whose template is `sceneName` from the files of `folder` (below the data folder).
    static void Build(World& world, const std::string& sceneName, const std::string& folder);
    // The publisher stand-in's pages (data/publisher/stand_in.json), so that the menu's privacy and
    // customer-service buttons open them before any match has loaded the publisher's data.
    static void LoadPublisherStandIn(World& world);
};

} // namespace tf::game
