#pragma once
// EngineSystems: the engine's systems for one World, set up in one place by whoever builds the World (the
// app, timefront-sim, tests): the PhysicsWorld (with the game's layer matrix from data/physics/layers.json
// when that file exists), the AnimationSystem, the AudioSystem (the SDL device, or the dummy device headless)
// and, given a RenderDevice, a RenderSystem drawing the World on it.
//
// Declare it after its World (and unload the scene first where OnDestroy handlers should still reach the
// systems): it must be destroyed before the World. Its own members go in reverse order of creation, the
// renderer first and physics last.
#include <memory>
#include <string>

namespace tf {

class World;
class RenderDevice;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class RenderSystem;
class GameServicesSystem;

class EngineSystems {
public:
    struct Options {
        bool headlessAudio = true;            // the dummy audio device (tests, the harness, --headless)
        RenderDevice* renderDevice = nullptr; // draw the World on this device (none: no RenderSystem)
        std::string layerMatrixFile;          // empty: DefaultLayerMatrixFile(); loaded only if it exists
    };

    // Throws DataError when the layer matrix file exists but is bad (naming the file and the field).
    EngineSystems(World& world, bool headlessAudio, RenderDevice* renderDevice = nullptr);
    EngineSystems(World& world, const Options& options);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    // <data folder>/physics/layers.json
    static std::string DefaultLayerMatrixFile();

    World& world() const { return world_; }
    PhysicsWorld& Physics() { return *physics_; }
    AnimationSystem& Animation() { return *animation_; }
    AudioSystem& Audio() { return *audio_; }
    // Null without a render device.
    RenderSystem* Render() { return render_.get(); }

private:
    World& world_;
    // Declaration order is creation order; members are destroyed the other way round.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<GameServicesSystem> services_;
};

} // namespace tf
