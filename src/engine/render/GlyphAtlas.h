#pragma once
#include "engine/core/ShelfPacker.h"
#include "engine/render/FloatRect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tf {

class RenderDevice;
class Texture;

// Where a packed image landed: its page texture and its rectangle there in pixels.
struct AtlasSlot {
    Texture* page = nullptr;
    FloatRect rect;
};

// Packs small alpha images (glyphs) into square RGBA pages, shelf by shelf (ShelfPacker); a new page starts
// when one is full. Pages are white with the image in alpha, so a vertex colour tints them, and they upload
// themselves before SpriteBatch draws them.
class GlyphAtlas {
public:
    GlyphAtlas(RenderDevice& device, int pageSize);
    ~GlyphAtlas();

    // Copies a w x h coverage image (one byte per pixel, row stride `stride`). nullopt when it is larger
    // than a page.
    std::optional<AtlasSlot> Insert(int w, int h, const std::uint8_t* alpha, int stride);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int PageSize() const { return pageSize_; }

private:
    void AddPage();

    RenderDevice& device_;
    int pageSize_;
    std::vector<std::shared_ptr<Texture>> pages_;
    ShelfPacker shelves_;
};

} // namespace tf
