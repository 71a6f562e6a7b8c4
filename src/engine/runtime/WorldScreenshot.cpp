/*
 * Renders one frame of a World to a file through a temporary device and renderer. Take makes the
 * folder, saves the screen size, builds the renderer, points sprites and images at its library and
 * then writes the picture.
 */
#include "engine/runtime/WorldScreenshot.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tf {

namespace {
// Screen size (and the library made current by the RenderSystem) back as they were, however we leave.
class ScreenKeeper {
public:
    ScreenKeeper() : size_(Screen::Size()) {}
    ~ScreenKeeper() { Screen::SetSize(size_); }
    ScreenKeeper(const ScreenKeeper&) = delete;
    ScreenKeeper& operator=(const ScreenKeeper&) = delete;

private:
    IntSize size_;
};

void LookUpSpritesAgain(World& world, SpriteLibrary& library) {
    // The name is copied, so SetSprite is not handed the very field it may be about to change.
    for (SpriteRenderer* r : world.FindObjectsOfType<SpriteRenderer>(true))
        if (!r->sprite.empty()) r->SetSprite(std::string(r->sprite));
    for (Image* img : world.FindObjectsOfType<Image>(true))
        if (!img->sprite.empty()) img->SetSpriteFrame(library.Find(img->sprite), img->sprite);
}
} // namespace

void WorldScreenshot::Take(World& world, int width, int height, const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name such as shot.png has no parent, so there is nothing to create.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) throw std::runtime_error("cannot create the folder of " + path + ": " + ec.message());

    // Declared before the device and renderer, so it is destroyed after both and puts the size
    // back last, also when something below throws.
    ScreenKeeper keep;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(width, height);
    RenderSystem renderer(world, *device); // made current for its sprite library; removed when it goes
    LookUpSpritesAgain(world, renderer.Sprites());
    renderer.Screenshot(path);
}

} // namespace tf
