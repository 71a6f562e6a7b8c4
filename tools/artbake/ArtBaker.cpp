/*
 * Renders an SVG group by group into trimmed images, works out a pivot for each, packs them into
 * an atlas and writes the result to disk. Bake checks the options against the parsed outline
 * before librsvg loads the document, then does its geometry in document pixels, converting to
 * image fractions and SVG units at the end. Failures surface as exceptions, and Bake itself writes
 * no files. Write takes the finished BakedArt, saves the images and leaves the manifest, built by
 * Manifest, for last.
 */
#include "artbake/ArtBaker.h"

#include "artbake/SvgOutline.h"
#include "engine/core/ShelfPacker.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tf {

namespace {

// Owns a loaded librsvg handle.
struct Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

// Takes ownership of the error: the text is copied before the error is freed, so the caller must
// not use the pointer afterwards.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

void Load(Handle& h, const std::string& path, const std::string& css) {
    GError* error = nullptr;
    // The handle goes into h at once, so its destructor releases it even if the stylesheet step
    // below throws.
    h.handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!h.handle) throw std::runtime_error(path + ": not a valid SVG: " + TakeMessage(error));
    // Fixes how physical lengths convert: a width of 1in becomes 96 pixels.
    rsvg_handle_set_dpi(h.handle, 96.0);
    if (!css.empty() && !rsvg_handle_set_stylesheet(h.handle, reinterpret_cast<const guint8*>(css.data()),
                                                    css.size(), &error))
        throw std::runtime_error(path + ": cannot hide the pivot markers: " + TakeMessage(error));
}

// Renders element `id` (and its children) alone, placed as in the whole document, on a canvas the size of the
// document.
RgbaImage RenderLayer(const Handle& h, const std::string& id, const RsvgRectangle& viewport,
                      const std::string& where) {
    // Rounding up keeps a partly covered last row or column: a viewport 31.5 wide gets 32 pixels.
    RgbaImage canvas(std::max(1, int(std::ceil(viewport.width))),
                     std::max(1, int(std::ceil(viewport.height))));
    cairo_t* cr = cairo_create(canvas.Surface());
    GError* error = nullptr;
    const std::string ref = "#" + id;
    // The viewport carries the scale: librsvg fits the whole document into it, so the layer lands
    // where it would in the full picture.
    const bool ok = rsvg_handle_render_layer(h.handle, cr, ref.c_str(), &viewport, &error);
    cairo_destroy(cr);
    if (!ok) throw std::runtime_error(where + ": " + TakeMessage(error));
    return canvas;
}

// The centre of a pivot marker in document pixels: the alpha-weighted centre of its rendered pixels, which is
// exact for a round marker under any transform.
std::array<double, 2> MarkerCentre(const Handle& h, const std::string& id, const RsvgRectangle& viewport,
                                   const std::string& path) {
    const std::string where = path + ": pivot marker '" + id + "'";
    const RgbaImage canvas = RenderLayer(h, id, viewport, where);
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const double a = double(canvas.Pixel(x, y) >> 24);
            sum += a;
            // The half moves from a pixel's corner to its centre: a lone opaque pixel at x = 3
            // gives 3.5.
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
        }
    // A zero sum would also make the division below meaningless.
    if (sum <= 0) throw std::runtime_error(where + " draws nothing: give it a radius and a visible fill");
    return {sx / sum, sy / sum};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

BakedArt ArtBaker::Bake(const std::string& svgPath, const std::string& sourceName) const {
    if (!options_.scale)
        throw std::runtime_error(svgPath +
                                 ": no scale: pass --scale or put \"scale\" in the sidecar .bake.json");
    const double scale = *options_.scale;
    const SvgOutline outline = SvgOutline::Parse(ReadFile(svgPath), svgPath);

    if (outline.parts.empty())
        throw std::runtime_error(svgPath + ": no top-level <g id=\"...\"> groups to bake");
    for (const std::string& required : options_.requiredParts)
        if (!outline.HasPart(required))
            throw std::runtime_error(svgPath + ": missing group '" + required + "' (a required part)");
    for (const auto& [part, pivot] : options_.pivots)
        if (!outline.HasPart(part))
            throw std::runtime_error(svgPath + ": the sidecar sets a pivot for group '" + part +
                                     "', which is not a top-level group");

    // Two handles: one as authored (to measure the pivot markers), one with the markers hidden (to render).
    std::string css;
    // A visible marker would be painted into its part and could widen the part's opaque bounds,
    // which shifts the trim and the pivot fractions.
    for (const std::string& marker : outline.pivotMarkers)
        css += "#" + marker + " { display: none !important; }\n";
    Handle authored, render;
    Load(authored, svgPath, "");
    Load(render, svgPath, css);

    RsvgRectangle viewBox{};
    gboolean hasW = false, hasH = false, hasViewBox = false;
    RsvgLength w{}, h{};
    rsvg_handle_get_intrinsic_dimensions(render.handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
    // Without a viewBox, the pixel size stands in for it with its origin at 0,0, so one user unit
    // equals one pixel before scaling.
    if (!hasViewBox) {
        double pw = 0, ph = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(render.handle, &pw, &ph))
            throw std::runtime_error(svgPath + ": the <svg> needs a viewBox or a width and height");
        viewBox = {0, 0, pw, ph};
    }
    if (viewBox.width <= 0 || viewBox.height <= 0)
        throw std::runtime_error(svgPath + ": the viewBox has no area");
    // Starts at 0,0 even when the viewBox does not; the viewBox origin is added back when pixels
    // become SVG units.
    const RsvgRectangle viewport{0, 0, viewBox.width * scale, viewBox.height * scale};

    BakedArt art;
    art.source = sourceName;
    art.scale = scale;
    art.margin = options_.margin;
    art.viewBox = {viewBox.x, viewBox.y, viewBox.width, viewBox.height};

    int order = 0;
    for (const SvgPart& part : outline.parts) {
        const std::string where =
            svgPath + ": group '" + part.id + "' (line " + std::to_string(part.line) + ")";
        // The id becomes the file name parts/<id>.png, so a slash, for instance, is refused.
        for (char c : part.id)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                throw std::runtime_error(where +
                                         ": a part id may hold only letters, digits, '_', '-' and '.'");
        // librsvg 2.54's layer geometry is not a usable bound (groups include the origin and ignore the
        // viewport scale), so render the part onto a canvas of the whole document and find its pixels.
        RgbaImage canvas = RenderLayer(render, part.id, viewport, where);
        // Keeps the size before any growth; the shift below is found by comparing against it.
        const IntRect canvasRect{0, 0, canvas.Width(), canvas.Height()};
        const IntRect opaque = canvas.OpaqueBounds();
        if (opaque.Empty()) throw std::runtime_error(where + " draws nothing");
        // In document pixels, and possibly negative. Opaque bounds of 10,20 sized 40x60 with
        // margin 2 give 8,18 sized 44x64.
        const IntRect trim{opaque.x - options_.margin, opaque.y - options_.margin,
                           opaque.width + 2 * options_.margin, opaque.height + 2 * options_.margin};
        // The margin may reach past the document edge: grow the canvas there.
        if (trim.x < 0 || trim.y < 0 || trim.x + trim.width > canvas.Width() ||
            trim.y + trim.height > canvas.Height()) {
            // One margin on each side is enough, since the opaque pixels lie inside the old canvas
            // and the trim reaches at most one margin beyond them.
            RgbaImage grown(canvas.Width() + 2 * options_.margin, canvas.Height() + 2 * options_.margin);
            grown.Paste(canvas, options_.margin, options_.margin);
            canvas = std::move(grown);
        }

        BakedSprite sprite;
        sprite.name = part.id;
        sprite.order = order++;
        // On a grown canvas the drawing moved right and down by one margin, so the crop must move
        // too. The trim itself stays in document pixels for the pivot and position.
        const int shift = canvas.Width() > canvasRect.width ? options_.margin : 0;
        sprite.image = canvas.Crop({trim.x + shift, trim.y + shift, trim.width, trim.height});
        const double originX = trim.x; // document pixels
        const double originY = trim.y;

        // Pivot in document pixels: data-pivot, then a marker circle, then the sidecar, then the centre.
        const double drawnX = originX + options_.margin, drawnY = originY + options_.margin;
        // Fractions refer to the drawn pixels without the margin, so changing the margin does not
        // move the pivot on the drawing.
        auto fromBounds = [&](const std::array<double, 2>& f) {
            return std::array<double, 2>{drawnX + f[0] * opaque.width, drawnY + f[1] * opaque.height};
        };
        std::array<double, 2> pivotPx{};
        const std::string marker = part.id + "_pivot";
        if (part.dataPivot) {
            try {
                pivotPx = fromBounds(ArtBakeOptions::ParsePivot(*part.dataPivot));
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(where + ": data-pivot=\"" + *part.dataPivot + "\": " + e.what());
            }
            sprite.pivotSource = "data-pivot";
        } else if (outline.HasMarker(marker)) {
            // Needs the authored handle: in the render handle the marker is hidden and would draw
            // nothing. The shared viewport puts its centre in the same document pixels as the
            // trim.
            pivotPx = MarkerCentre(authored, marker, viewport, svgPath);
            sprite.pivotSource = "marker";
        } else if (auto it = options_.pivots.find(part.id); it != options_.pivots.end()) {
            pivotPx = fromBounds(it->second);
            sprite.pivotSource = "sidecar";
        } else {
            pivotPx = fromBounds({0.5, 0.5});
            sprite.pivotSource = "centre";
        }
        // Measured against the trimmed image, margin included. With bounds 10,20 sized 40x60 and
        // margin 2, a sidecar pivot of 0.5, 1 is pixel 30,80, which becomes 22/44 = 0.5 and 62/64
        // = 0.96875.
        sprite.pivot = {(pivotPx[0] - originX) / trim.width, (pivotPx[1] - originY) / trim.height};
        sprite.pivotSvg = {viewBox.x + pivotPx[0] / scale, viewBox.y + pivotPx[1] / scale};
        // Dividing by the scale undoes the viewport: at scale 2 with a viewBox at 0,0, a corner at
        // pixel 8,18 becomes 4,9.
        sprite.position = {viewBox.x + originX / scale, viewBox.y + originY / scale};
        art.sprites.push_back(std::move(sprite));
    }

    std::vector<ShelfPacker::Rect> sizes;
    for (const BakedSprite& s : art.sprites)
        sizes.push_back({0, 0, s.image.Width(), s.image.Height()});
    // Rectangles are matched to sprites by index, so sizes must keep the order of art.sprites.
    const ShelfPacker::Packing packed = ShelfPacker::PackAll(sizes);
    art.atlas = RgbaImage(packed.width, packed.height);
    for (size_t i = 0; i < art.sprites.size(); ++i) {
        art.sprites[i].atlasRect = packed.rects[i];
        art.atlas.Paste(art.sprites[i].image, packed.rects[i].x, packed.rects[i].y);
    }
    return art;
}

// Pixel sizes and atlas rectangles stay whole numbers; "size" divides the image size, margin
// included, by the scale to give SVG units.
nlohmann::json BakedArt::Manifest() const {
    using nlohmann::json;
    // Round to 1/10000 of a unit so manifests stay readable and stable across runs.
    auto r = [](double v) { return std::round(v * 10000.0) / 10000.0; };
    json sprites = json::array();
    for (const BakedSprite& s : this->sprites) {
        sprites.push_back({
            {"name", s.name},
            {"file", "parts/" + s.name + ".png"},
            {"width", s.image.Width()},
            {"height", s.image.Height()},
            {"order", s.order},
            {"pivot", {r(s.pivot[0]), r(s.pivot[1])}},
            {"pivotSource", s.pivotSource},
            {"pivotSvg", {r(s.pivotSvg[0]), r(s.pivotSvg[1])}},
            {"position", {r(s.position[0]), r(s.position[1])}},
            {"size", {r(s.image.Width() / scale), r(s.image.Height() / scale)}},
            {"atlasRect", {s.atlasRect.x, s.atlasRect.y, s.atlasRect.width, s.atlasRect.height}},
        });
    }
    return {
        {"source", source},
        {"scale", scale},
        {"margin", margin},
        {"viewBox", {r(viewBox[0]), r(viewBox[1]), r(viewBox[2]), r(viewBox[3])}},
        {"atlas", {{"file", "atlas.png"}, {"width", atlas.Width()}, {"height", atlas.Height()}}},
        {"sprites", sprites},
    };
}

void ArtBaker::Write(const BakedArt& art, const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path root(dir);
    const fs::path parts = root / "parts";
    std::error_code ec;
    // The error_code form does not throw on a file system error, so the message can name the
    // folder.
    fs::create_directories(parts, ec);
    if (ec) throw std::runtime_error(parts.string() + ": cannot create the folder: " + ec.message());

    std::set<std::string> current;
    for (const BakedSprite& s : art.sprites) {
        current.insert(s.name + ".png");
        s.image.SavePng((parts / (s.name + ".png")).string());
    }
    // Removes PNGs left from earlier bakes whose names are not in this one; files with other
    // extensions stay.
    for (const auto& entry : fs::directory_iterator(parts))
        if (entry.path().extension() == ".png" && !current.count(entry.path().filename().string()))
            fs::remove(entry.path());
    art.atlas.SavePng((root / "atlas.png").string());

    // The manifest goes last: the build treats it as the sign that the bake finished.
    const fs::path manifest = root / "manifest.json";
    std::ofstream out(manifest);
    out << art.Manifest().dump(2) << "\n";
    // A failed open leaves the stream in a failed state and the write does nothing, so this check
    // covers that case as well.
    if (!out) throw std::runtime_error(manifest.string() + ": cannot write the file");
}

} // namespace tf
