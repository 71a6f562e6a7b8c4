/*
 * Keeps a painted picture as CPU bytes and mirrors it to a GPU texture once a device is known.
 * SetPixel, SetPixels and Fill change only rgba_; Apply snapshots it into appliedRgba_ and uploads
 * it. A shared list of live objects lets the sprite library's constructor and destructor move the
 * GPU copies between devices through MoveTo, which uploads the snapshot again and repoints the
 * sprites.
 */
#include "engine/scene2d/RuntimeTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace tf {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Every live texture, for the sprite libraries' comings and goings (render code runs on one thread).
std::vector<RuntimeTexture*>& LiveTextures() {
    static std::vector<RuntimeTexture*> live;
    return live;
}
} // namespace

RuntimeTexture::RuntimeTexture(int width, int height, RenderDevice* device)
    : width_(width), height_(height), device_(device), followsLibrary_(device == nullptr) {
    LiveTextures().push_back(this);
    if (width_ <= 0 || height_ <= 0) {
        Log::Error("RuntimeTexture: size " + ToText(width) + " x " + ToText(height) +
                   " is not positive; using 1 x 1");
        width_ = std::max(width_, 1);
        height_ = std::max(height_, 1);
    }
    rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    // Without a library the device stays null and only the CPU pixels exist, until LibraryCreated
    // hands one over.
    if (!device_)
        if (SpriteLibrary* lib = SpriteLibrary::Current()) device_ = &lib->Device();
    EnsureTexture();
}

RuntimeTexture::~RuntimeTexture() {
    // The list holds raw pointers, so an object must leave it before it is gone.
    auto& live = LiveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void RuntimeTexture::EnsureTexture() {
    if (texture_ || !device_) return;
    MoveTo(device_);
}

void RuntimeTexture::MoveTo(RenderDevice* device) {
    device_ = device;
    texture_ = device ? Texture::Create(*device, width_, height_) : nullptr;
    // Only applied pixels are sent again; edits since the last Apply() stay out of the new copy.
    if (texture_ && !appliedRgba_.empty()) {
        texture_->SetPixelBytes(appliedRgba_);
        texture_->Apply();
    }
    std::erase_if(sprites_, [](const std::weak_ptr<SpriteFrame>& s) { return s.expired(); });
    for (auto& s : sprites_)
        if (auto frame = s.lock()) frame->texture = texture_;
}

void RuntimeTexture::LibraryCreated(RenderDevice& device) {
    for (RuntimeTexture* t : LiveTextures())
        if (t->followsLibrary_ && t->device_ != &device) t->MoveTo(&device);
}

void RuntimeTexture::LibraryDestroyed(RenderDevice& gone, RenderDevice* next) {
    // A null next leaves the CPU pixels and the snapshot in place, ready for a later
    // LibraryCreated.
    for (RuntimeTexture* t : LiveTextures())
        if (t->followsLibrary_ && t->device_ == &gone) t->MoveTo(next != &gone ? next : nullptr);
}

void RuntimeTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning("RuntimeTexture: SetPixel outside the " + ToText(width_) + " x " + ToText(height_) +
                     " texture at " + ToText(x) + ", " + ToText(y));
        return;
    }
    // Rows are stored from the top, so y is flipped: in an 8 x 4 texture, pixel (2, 0) lies in row
    // 3 and starts at byte (3 * 8 + 2) * 4 = 104.
    std::uint8_t* p = &rgba_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

Color RuntimeTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &rgba_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RuntimeTexture::SetPixels(std::span<const Color> colours) {
    if (colours.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("RuntimeTexture: SetPixels needs " + ToText(width_ * height_) + " colours, got " +
                   ToText(static_cast<int>(colours.size())));
        return;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, colours[static_cast<size_t>(y) * width_ + x]);
}

void RuntimeTexture::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, c);
}

void RuntimeTexture::Apply() {
    // Taken even with no device, so a library made later can still show these pixels.
    appliedRgba_ = rgba_;
    EnsureTexture();
    if (!texture_) return;
    texture_->SetPixelBytes(rgba_);
    texture_->Apply();
}

SpritePtr RuntimeTexture::CreateSprite(Vec2 pivot, float pixelsPerUnit) {
    return CreateSprite({0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}, pivot,
                        pixelsPerUnit);
}

// Flips the rectangle's y: with a texture 10 high, a rect at y 2 with height 3 starts 10 - 2 - 3 =
// 5 pixels from the top.
SpritePtr RuntimeTexture::CreateSprite(const FloatRect& rect, Vec2 pivot, float pixelsPerUnit) {
    auto f = std::make_shared<SpriteFrame>();
    f->texture = texture_;
    // SpriteFrame rectangles are measured from the texture's top-left.
    f->source = {rect.x, static_cast<float>(height_) - rect.y - rect.h, rect.w, rect.h};
    f->pivot = pivot;
    f->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    // Held weakly: a sprite nobody uses can die, and MoveTo drops its entry.
    sprites_.push_back(f);
    return f;
}

} // namespace tf
