/*
 * Copies small coverage images into white square pages and reports where each one landed. Insert
 * asks the shelf packer for a spot and starts another page when there is none. The packer tracks
 * only the newest page, so earlier pages take no more images but stay alive for the slots that
 * point to them.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace tf {

namespace {
constexpr int kPadding = 1; // empty pixels between images, so linear filtering never bleeds a neighbour in
}

GlyphAtlas::GlyphAtlas(RenderDevice& device, int pageSize)
    : device_(device), pageSize_(pageSize), shelves_(pageSize, pageSize, kPadding, kPadding) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::AddPage() {
    std::shared_ptr<Texture> page = Texture::Create(device_, pageSize_, pageSize_);
    std::uint8_t* px = page->EditablePixels();
    const size_t n = static_cast<size_t>(pageSize_) * pageSize_;
    for (size_t i = 0; i < n; ++i) {
        px[i * 4 + 0] = 255;
        px[i * 4 + 1] = 255;
        px[i * 4 + 2] = 255;
        px[i * 4 + 3] = 0;
    }
    page->MarkDirty();
    page->SetApplyBeforeDraw(true);
    pages_.push_back(std::move(page));
    shelves_.Reset();
}

std::optional<AtlasSlot> GlyphAtlas::Insert(int w, int h, const std::uint8_t* alpha, int stride) {
    // Room is kept for padding on both sides: a page of 512 takes images up to 510 wide or high.
    if (w <= 0 || h <= 0 || w + 2 * kPadding > pageSize_ || h + 2 * kPadding > pageSize_) return std::nullopt;
    if (pages_.empty()) AddPage();
    std::optional<ShelfPacker::Rect> at = shelves_.Place(w, h);
    if (!at) { // this page is full
        AddPage();
        at = shelves_.Place(w, h);
    }
    Texture& page = *pages_.back();
    std::uint8_t* dst = page.EditablePixels();
    // Only alpha is written, since AddPage already made the colour white. With a page of 512 and a
    // spot at (1, 1), image pixel (3, 2) goes to byte (3 * 512 + 4) * 4 + 3 = 6163.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst[(static_cast<size_t>(at->y + y) * pageSize_ + at->x + x) * 4 + 3] =
                alpha[static_cast<size_t>(y) * stride + x];
    page.MarkDirty();
    AtlasSlot slot{
        &page,
        {static_cast<float>(at->x), static_cast<float>(at->y), static_cast<float>(w), static_cast<float>(h)}};
    return slot;
}

} // namespace tf
