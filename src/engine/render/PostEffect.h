#pragma once
#include "engine/render/Color.h"

#include <memory>

namespace tf {

class RenderDevice;
class SpriteBatch;
class Texture;

// A full-screen effect: the scene is drawn into the effect's target texture between BeginCapture and
// EndCapture, then Draw puts it on the screen transformed. Works the same in both device backends.
class PostEffect {
public:
    explicit PostEffect(RenderDevice& device);
    virtual ~PostEffect();
    PostEffect(const PostEffect&) = delete;
    PostEffect& operator=(const PostEffect&) = delete;

    // Flushes `batch`, then sends drawing to the target (re-made when the device's size changed), cleared.
    void BeginCapture(SpriteBatch& batch, const Color& clear);
    // Flushes `batch` and sends drawing back to the screen.
    void EndCapture(SpriteBatch& batch);
    // Draws the captured picture into the device's current target, in screen pixels (the batch's view is
    // set aside for the call).
    virtual void Draw(SpriteBatch& batch) = 0;

    Texture* Captured() const { return target_.get(); }

protected:
    RenderDevice& device_;
    std::weak_ptr<void> deviceAlive_; // the destructor may run after the device's
    std::shared_ptr<Texture> target_;
};

} // namespace tf
