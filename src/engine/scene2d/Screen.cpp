/*
 * Holds the screen state in file-level variables shared by the whole process.
 */
#include "engine/scene2d/Screen.h"

namespace tf {

namespace {
IntSize gSize{1280, 720};
float gDensity = 1.0f;
bool gFullscreen = false;
} // namespace

int Screen::Width() {
    return gSize.w;
}
int Screen::Height() {
    return gSize.h;
}
IntSize Screen::Size() {
    return gSize;
}
void Screen::SetSize(IntSize pixels) {
    // A size with a zero or negative side is ignored, so the previous one stays and height remains
    // usable as a divisor.
    if (pixels.w > 0 && pixels.h > 0) gSize = pixels;
}
float Screen::PixelDensity() {
    return gDensity;
}
void Screen::SetPixelDensity(float density) {
    if (density > 0) gDensity = density;
}
bool Screen::Fullscreen() {
    return gFullscreen;
}
void Screen::SetFullscreenFlag(bool on) {
    gFullscreen = on;
}

} // namespace tf
