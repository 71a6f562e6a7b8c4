/*
 * Sets up an SDL renderer on a window or on a memory surface, then runs frames, target switches,
 * read-back and fullscreen changes through it. Both factories build the device step by step and
 * end in SetupRenderer; if a step throws, the destructor releases whatever was made so far. A
 * frame runs from BeginFrame to EndFrame, and both go back to the screen first through SetTarget,
 * which keeps the device's record of the current target in step with SDL's. ReadPixels relies on
 * that record for its size.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>
#include <string_view>

namespace tf {

namespace {

// IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested rather than the
// whole value. Failure is only logged, and the device is still created.
void InitImageLoader() {
    // PNG is all we load; IMG_Init is idempotent, so every device may ask.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("Render: PNG support did not initialise: ") + IMG_GetError());
}

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const WindowOptions& options) {
    if (options.width <= 0 || options.height <= 0)
        throw std::runtime_error("RenderDevice: window size must be positive, got " + ToText(options.width) +
                                 " x " + ToText(options.height));
    std::unique_ptr<RenderDevice> dev(new RenderDevice());
    dev->backend_ = RenderBackend::Window;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("RenderDevice: cannot start the video subsystem: ") +
                                 SDL_GetError());
    // Set only after the subsystem has started, so the destructor quits it exactly when this
    // device started it.
    dev->videoInitialised_ = true;
    InitImageLoader();
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made on the device.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is known only once the video subsystem runs. Under X11 the window is created
    // without the fullscreen flag and is switched by SetFullscreen at the end, when there is a
    // normal position and size to remember.
    dev->borderlessFullscreen_ = driver && std::string_view(driver) == "x11";
    if (options.fullscreen && !dev->borderlessFullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    dev->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!dev->window_)
        throw std::runtime_error(std::string("RenderDevice: cannot open a window: ") + SDL_GetError());

    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    dev->renderer_ = SDL_CreateRenderer(dev->window_, -1, rflags);
    if (!dev->renderer_) {
        Log::Warning(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
        dev->renderer_ =
            SDL_CreateRenderer(dev->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!dev->renderer_)
            throw std::runtime_error(std::string("RenderDevice: cannot create a renderer: ") +
                                     SDL_GetError());
    }
    dev->SetupRenderer();
    if (options.fullscreen && dev->borderlessFullscreen_) dev->SetFullscreen(true);
    return dev;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("RenderDevice: offscreen size must be positive, got " + ToText(width) +
                                 " x " + ToText(height));
    std::unique_ptr<RenderDevice> dev(new RenderDevice());
    dev->backend_ = RenderBackend::Offscreen;
    InitImageLoader();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    dev->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dev->surface_)
        throw std::runtime_error(std::string("RenderDevice: cannot allocate the offscreen surface: ") +
                                 SDL_GetError());
    dev->renderer_ = SDL_CreateSoftwareRenderer(dev->surface_);
    if (!dev->renderer_)
        throw std::runtime_error(std::string("RenderDevice: cannot create the software renderer: ") +
                                 SDL_GetError());
    dev->SetupRenderer();
    return dev;
}

// Needs renderer_ to exist already. The alive token is created here, so holders of a weak
// reference see it expire once the destructor drops it.
void RenderDevice::SetupRenderer() {
    alive_ = std::make_shared<int>(0);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = backend_ == RenderBackend::Offscreen || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Untextured geometry (solid quads, lines) blends with alpha like sprites do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Log::Info(std::string("Render: ") + (backend_ == RenderBackend::Window ? "window" : "offscreen") +
              " renderer " + (info.name ? info.name : "?"));
}

RenderDevice::~RenderDevice() {
    alive_.reset(); // textures outliving us must not touch the renderer any more
    // The renderer goes first because it draws into the surface or window released after it. The
    // null checks also cover a device whose creation stopped half way.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string RenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "";
    return info.name;
}

void RenderDevice::BeginFrame(const Color& clear) {
    // SDL clears whichever target is current, so the screen has to be selected before the clear.
    SetTarget(nullptr);
    const Color8 c = ToColor8(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void RenderDevice::EndFrame() {
    SetTarget(nullptr);
    if (backend_ == RenderBackend::Window) {
        SDL_RenderPresent(renderer_);
    } else {
        // Executes the queued draw commands into the surface.
        SDL_RenderFlush(renderer_);
    }
}

PixelBuffer RenderDevice::ReadPixels() const {
    int w = 0;
    int h = 0;
    // The buffer must match what SDL reads from: the texture's size while one is the target,
    // otherwise the renderer's output size.
    if (target_) {
        w = target_->Width();
        h = target_->Height();
    } else {
        const IntSize s = Size();
        w = s.w;
        h = s.h;
    }
    PixelBuffer out(w, h);
    // RGBA32 names the byte order R, G, B, A on any endianness, which is the layout PixelBuffer
    // holds.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Pitch()) != 0)
        throw std::runtime_error(std::string("RenderDevice: cannot read pixels: ") + SDL_GetError());
    return out;
}

void RenderDevice::SaveScreenshot(const std::string& path) const {
    ReadPixels().SavePng(path);
}

IntSize RenderDevice::Size() const {
    IntSize s;
    SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
    return s;
}

IntSize RenderDevice::WindowSize() const {
    if (!window_) return {surface_->w, surface_->h};
    IntSize s;
    SDL_GetWindowSize(window_, &s.w, &s.h);
    return s;
}

void RenderDevice::SetFullscreen(bool on) {
    if (!window_) return;
    if (!borderlessFullscreen_) {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning(std::string("Render: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    // Repeating a state must do nothing in this mode. A second "on" would save the display-sized
    // window as the place to return to, and an "off" before any "on" would apply a saved size of 0
    // x 0.
    if (on == fullscreen_) return;
    if (on) {
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            Log::Warning(std::string("Render: cannot change fullscreen: ") + SDL_GetError());
            return;
        }
        // Position and size are saved before the border is removed and the window moved. A 1280 x
        // 720 window at (100, 80) then covers a 1920 x 1080 display and later gets those four
        // numbers back.
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    // Reached only when the switch was carried out; a failed display query returns earlier and
    // leaves the old state.
    fullscreen_ = on;
}

bool RenderDevice::IsFullscreen() const {
    if (!window_) return false;
    if (borderlessFullscreen_) return fullscreen_;
    // The desktop flag contains SDL's plain fullscreen bit, so a non-zero result means either kind
    // of fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The texture is not owned here: the caller must keep it alive while it is the target. When SDL
// refuses the change, target_ keeps its old value, so it still names the target in use, and the
// failure is only logged.
void RenderDevice::SetTarget(Texture* target) {
    if (target == target_) return;
    if (SDL_SetRenderTarget(renderer_, target ? target->Sdl() : nullptr) != 0) {
        Log::Error(std::string("Render: cannot set the render target: ") + SDL_GetError());
        return;
    }
    target_ = target;
}

} // namespace tf
