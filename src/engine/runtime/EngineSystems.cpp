/*
 * Creates and owns the systems that serve one World and takes them down in reverse order. Both
 * constructors end in the Options one, which loads the layer matrix as soon as physics exists and
 * registers the services system last.
 */
#include "engine/runtime/EngineSystems.h"
#include "engine/core/Paths.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audiocomp/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/services/GameServicesSystem.h"

namespace tf {

EngineSystems::EngineSystems(World& world, bool headlessAudio, RenderDevice* renderDevice)
    : EngineSystems(world, Options{headlessAudio, renderDevice, ""}) {}

EngineSystems::EngineSystems(World& world, const Options& options) : world_(world) {
    physics_ = std::make_unique<PhysicsWorld>(world);
    const std::string matrix =
        options.layerMatrixFile.empty() ? DefaultLayerMatrixFile() : options.layerMatrixFile;
    // The layer matrix is a rule of the game (what meets what): a missing file is an error, never Box2D's
    // everything-collides default.
    physics_->LoadLayerMatrix(matrix);
    animation_ = std::make_unique<AnimationSystem>(world);
    audio_ = std::make_unique<AudioSystem>(world, options.headlessAudio);
    if (options.renderDevice) render_ = std::make_unique<RenderSystem>(world, *options.renderDevice);
    services_ = std::make_unique<GameServicesSystem>();
    // The World gets a raw pointer while services_ keeps ownership. As the last step, this is not
    // reached when an earlier one throws, a case in which the destructor would not run to undo it.
    world.AddSystem(services_.get());
}

EngineSystems::~EngineSystems() {
    // Unregistered before the reset, so that the World is not left with a pointer to a destroyed
    // system.
    world_.RemoveSystem(services_.get());
    services_.reset();
    render_.reset();
    audio_.reset();
    animation_.reset();
    physics_.reset();
}

std::string EngineSystems::DefaultLayerMatrixFile() {
    return std::string(Paths::DataDir()) + "/physics/layers.json";
}

} // namespace tf
