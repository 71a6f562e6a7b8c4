#pragma once
// The publisher layer's component types, registered under their names for the data files (data/publisher/).
namespace tf::game {

void RegisterPublisherTypes();

} // namespace tf::game
