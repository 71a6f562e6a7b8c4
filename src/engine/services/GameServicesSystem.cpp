/*
 * Pumps the installed client at frame end, and does nothing without one.
 */
#include "engine/services/GameServicesSystem.h"

#include "engine/services/GameServices.h"

namespace tf {

void GameServicesSystem::EndOfFrame() {
    if (GameServices* services = GameServices::Get()) services->Pump();
}

} // namespace tf
