/*
 * Keeps the process's one client in a function-local static, built on first use; installing
 * another destroys the one before it.
 */
#include "engine/services/GameServices.h"

namespace tf {

namespace {
std::unique_ptr<GameServices>& InstalledGameServices() {
    static std::unique_ptr<GameServices> services;
    return services;
}
} // namespace

GameServices* GameServices::Get() {
    return InstalledGameServices().get();
}

void GameServices::Install(std::unique_ptr<GameServices> services) {
    InstalledGameServices() = std::move(services);
}

} // namespace tf
