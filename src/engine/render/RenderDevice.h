#pragma once
#include "engine/render/Color.h"
#include "engine/render/IntSize.h"
#include "engine/render/PixelBuffer.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace tf {

class Texture;

enum class RenderBackend {
    Window,    // an SDL window with an accelerated renderer (software when none is available)
    Offscreen, // an in-memory surface drawn by SDL's software renderer; needs no display or video subsystem
};

struct WindowOptions {
    std::string title;
    int width = 0; // window size in screen points (the drawable may be larger on high-DPI displays)
    int height = 0;
    bool fullscreen = false; // desktop fullscreen
    bool vsync = true;
};

// The one place that owns the SDL renderer. Both backends draw through the same SDL_Renderer calls, so every
// drawing class works unchanged headless. Textures, fonts and effects created from a device must not be used
// after it is gone (they stop touching SDL once it is, so destroying them late is safe).
class RenderDevice {
public:
    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    static std::unique_ptr<RenderDevice> CreateWindowed(const WindowOptions& options);
    // Throws std::runtime_error for a non-positive size. Does not initialise SDL's video subsystem.
    static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    RenderBackend Backend() const { return backend_; }
    // True when SDL draws in software (always offscreen; in a window only after the accelerated one failed).
    bool IsSoftware() const { return software_; }
    std::string RendererName() const;

    // Starts a frame on the screen (drops any render target left set) and clears it.
    void BeginFrame(const Color& clear);
    // Presents the frame (a no-op offscreen, where the surface keeps the picture).
    void EndFrame();

    // The pixels of the current render target. In the window backend call it before EndFrame(): after a
    // present the back buffer's content is undefined.
    PixelBuffer ReadPixels() const;
    // ReadPixels() written as PNG; throws std::runtime_error naming the path on failure.
    void SaveScreenshot(const std::string& path) const;

    // Drawable size in pixels (window: may exceed WindowSize() on high-DPI screens).
    IntSize Size() const;
    // Window size in screen points; equals Size() offscreen.
    IntSize WindowSize() const;
    // Desktop fullscreen on or off, any number of times; ignored offscreen. Under X11 the window becomes a
    // borderless window over its whole display (and back to its old place and size): SDL's desktop fullscreen
    // there relies on a window manager, and without one SDL reports the display's size while the window keeps
    // its own, so the game lays out for a screen it does not have.
    void SetFullscreen(bool on);
    bool IsFullscreen() const;

    // Redirects drawing into a texture made with Texture::CreateTarget (nullptr = back to the screen).
    void SetTarget(Texture* target);
    Texture* Target() const { return target_; }

    SDL_Renderer* Sdl() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    // Shared with textures so they know whether the renderer still exists.
    std::weak_ptr<void> AliveToken() const { return alive_; }

private:
    RenderDevice() = default;
    void SetupRenderer();

    RenderBackend backend_ = RenderBackend::Offscreen;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    Texture* target_ = nullptr;
    bool software_ = false;
    bool videoInitialised_ = false;
    bool borderlessFullscreen_ = false; // X11: fullscreen is our own borderless desktop-size window
    bool fullscreen_ = false;           // ...and this is its state
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0; // where to go back to
    std::shared_ptr<void> alive_;
};

} // namespace tf
