#pragma once
// The publisher module's component types, registered under their names for data/publisher/.
namespace tf {
class World;
}

namespace tf::game {

void RegisterPublisherTypes();
// The privacy page of the stand-in shows the consent screen's text (ConstantData.AgreeString).
void PreparePublisherTemplates(World& world);

} // namespace tf::game
