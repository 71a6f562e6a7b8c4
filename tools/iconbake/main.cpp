// iconbake: scales one baked PNG (the age-one icon) to the square sizes of the desktop's hicolor icon theme.
//   iconbake IN.png OUT.png --size PX [--help] [--version]
#include <cairo.h>

#include <cstdio>
#include <string>

#include "engine/platform/CommandLine.h"

// Loads a PNG, draws it centred and undistorted on a transparent square, and writes that as a new
// PNG. Parsing returns early with its own exit code when it has one. A failed read or write is
// reported on stderr and ends with 1.
int main(int argc, char** argv) {
    std::string input, output;
    int size = 0;
    CLI::App app("Scales a PNG to a square icon of the given size.", "iconbake");
    tf::CommandLine::AddVersion(app, "iconbake");
    app.add_option("IN", input, "The source PNG")->required()->type_name("IN.png");
    app.add_option("OUT", output, "The icon to write")->required()->type_name("OUT.png");
    app.add_option("--size", size, "Width and height in pixels")->required()->check(CLI::Range(8, 1024));
    if (auto code = tf::CommandLine::Parse(app, argc, argv)) return *code;

    cairo_surface_t* src = cairo_image_surface_create_from_png(input.c_str());
    // Cairo reports a failed load through the surface's status rather than a null pointer, and the
    // error surface may still be destroyed.
    if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "iconbake: %s: not a readable PNG\n", input.c_str());
        cairo_surface_destroy(src);
        return 1;
    }
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(dst);
    // The longer side fills the square: 200x100 at size 64 gives 0.32, so 64x32 with 16 pixels
    // above and below.
    const double scale = double(size) / (w > h ? w : h);
    cairo_translate(cr, (size - w * scale) / 2, (size - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(dst, output.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
    if (!ok) {
        std::fprintf(stderr, "iconbake: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
