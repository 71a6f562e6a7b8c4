#pragma once
// WorldScreenshot: a picture of a World as the window would show it, taken offscreen: its own offscreen
// RenderDevice of the asked size and a RenderSystem on it (the same drawing code as the window), one frame,
// written as PNG. The run it is taken from does not change: Screen::Size() is put back afterwards.
//
// Sprite renderers and UI images keep the frame they last looked up; a frame belongs to the render device
// of the library it came from. Before drawing, every SpriteRenderer and Image of the World looks its sprite
// up again in the screenshot's library (a button's pressed-sprite override is not refreshed).
#include <string>

namespace tf {

class World;

class WorldScreenshot {
public:
    // Throws std::runtime_error naming the path when the picture cannot be made or written. Missing folders
    // of `path` are created.
    static void Take(World& world, int width, int height, const std::string& path);
};

} // namespace tf
