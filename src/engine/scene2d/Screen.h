#pragma once
// The size of the picture the game draws into, in pixels (a window's drawable, or the offscreen surface).
// The render system and the platform keep it current; cameras take their aspect from it and the UI scales
// from it. Before anything sets it, it reads 1280 x 720.
#include "engine/render/IntSize.h"

namespace tf {

class Screen {
public:
    static int Width();
    static int Height();
    static IntSize Size();
    static void SetSize(IntSize pixels);
    // Drawable pixels per window point (2 on a typical high-DPI display, 1 offscreen).
    static float PixelDensity();
    static void SetPixelDensity(float density);
    static bool Fullscreen();
    static void SetFullscreenFlag(bool on); // records the state; the platform changes the window
};

} // namespace tf
