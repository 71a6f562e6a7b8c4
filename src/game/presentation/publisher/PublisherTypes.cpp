#include "game/presentation/publisher/PublisherTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/ui/Label.h"
#include "game/presentation/publisher/AnimatedSplash.h"
#include "game/presentation/publisher/BoxUiManager.h"
#include "game/presentation/publisher/ChooseBoxFormSrc.h"
#include "game/presentation/publisher/GameScene.h"
#include "game/presentation/publisher/OpenBoxFormSrc.h"
#include "game/presentation/publisher/PressReleaseBinding.h"
#include "game/presentation/publisher/PublisherMenuButtons.h"
#include "game/presentation/publisher/ShowAdSrc.h"
#include "game/presentation/publisher/StartUiManage.h"
#include "game/rules/core/ConstantData.h"

namespace tf::game {

void RegisterPublisherTypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<StartUiManage>();
    r.Register<AnimatedSplash>();
    r.Register<BoxUiManager>();
    r.Register<ChooseBoxFormSrc>();
    r.Register<OpenBoxFormSrc>();
    r.Register<PressReleaseBinding>();
    r.Register<ShowAdSrc>();
    r.Register<PublisherMenuButtons>();
    r.Register<GameScene>();
}

void PreparePublisherTemplates(World& world) {
    GameObject* privacy = world.FindTemplate("PublisherPrivacy");
    AdvertPage* page = privacy ? privacy->GetComponent<AdvertPage>() : nullptr;
    if (Label* body = page ? page->bodyLabel.Get() : nullptr) body->SetText(ConstantData::AgreeString());
}

} // namespace tf::game
