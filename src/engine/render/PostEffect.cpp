/*
 * Redirects drawing into an off-screen texture between BeginCapture and EndCapture. Both flush the
 * batch before switching, so queued quads land in the target they were meant for.
 */
#include "engine/render/PostEffect.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

#include <SDL.h>

namespace tf {

PostEffect::PostEffect(RenderDevice& device) : device_(device), deviceAlive_(device.AliveToken()) {}

PostEffect::~PostEffect() {
    // Once the token has expired, device_ refers to a destroyed object and must not be used.
    if (deviceAlive_.expired()) return;
    // Otherwise the device would keep pointing at a destroyed texture.
    if (target_ && device_.Target() == target_.get()) device_.SetTarget(nullptr);
}

void PostEffect::BeginCapture(SpriteBatch& batch, const Color& clear) {
    batch.Flush();
    device_.SetTarget(nullptr); // the size asked below is the screen's
    const IntSize size = device_.Size();
    if (!target_ || target_->Width() != size.w || target_->Height() != size.h)
        target_ = Texture::CreateTarget(device_, size.w, size.h);
    device_.SetTarget(target_.get());
    const Color8 c = ToColor8(clear);
    SDL_SetRenderDrawColor(device_.Sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(device_.Sdl());
}

void PostEffect::EndCapture(SpriteBatch& batch) {
    batch.Flush();
    device_.SetTarget(nullptr);
}

} // namespace tf
