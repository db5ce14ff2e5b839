/*
 * Packs glyphs and small pictures into one square texture and remembers where each went. A first
 * request draws the item and passes it to Store, which finds room on a shelf and queues the pixels
 * as a patch for upload; later requests hit the maps. When room runs out a flag stays set until
 * the owner calls Clear.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int Channels = 4;
constexpr int ShiftSteps = 3, SizeStepsPerPixel = 4;
constexpr int WhiteSide = 4;
constexpr float LargestPicture = 128;  // pixels
// Blending on screen values makes light text on a dark ground look thin; this gives the weight back.
constexpr float CoverageGamma = 0.85f;

std::vector<std::uint8_t> WhiteWith(const std::vector<std::uint8_t>& coverage) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(coverage.size() * Channels);
    // All four channels get the same value, which is white premultiplied by its alpha. The curve
    // lifts the middle and leaves the ends: 128 becomes 142, while 0 and 255 stay.
    for (const std::uint8_t value : coverage)
        rgba.insert(rgba.end(), Channels,
                    static_cast<std::uint8_t>(255 * std::pow(value / 255.0f, CoverageGamma) + 0.5f));
    return rgba;
}

}  // namespace

const AtlasEntry& GlyphAtlas::Glyph(GlyphId glyph, float pixelsPerEm, float shift) {
    // Sizes are rounded to quarter pixels and shifts cut to thirds, so near-equal requests share
    // an entry: 13.1 is drawn at 13, a shift of 0.5 at 1/3.
    const auto size = static_cast<std::uint64_t>(pixelsPerEm * SizeStepsPerPixel + 0.5f);
    const auto step = static_cast<std::uint64_t>(shift * ShiftSteps);
    // The key holds the index in its low 16 bits, then 8 bits each for file and step, then the
    // size. A file number above 255 would run into the step.
    const auto [slot, isNew] = glyphs_.try_emplace(size << 32 | step << 24 | glyph.file << 16 | glyph.index);
    if (!isNew) return slot->second;

    const GlyphPicture picture =
        RasterizeGlyph(glyph, static_cast<float>(size) / SizeStepsPerPixel, static_cast<float>(step) / ShiftSteps);
    // The empty entry stays in the map, so a blank glyph is not rasterised again.
    if (picture.coverage.empty()) return slot->second;
    const Rect uv = Store(picture.width, picture.height, WhiteWith(picture.coverage));
    if (!uv.Empty()) slot->second = {uv, Rect::At({picture.left, picture.top}, {picture.width, picture.height})};
    return slot->second;
}

std::optional<Rect> GlyphAtlas::SmallPicture(const Sprite& sprite, Vec2 pixelSize) {
    if (std::max(pixelSize.x, pixelSize.y) > LargestPicture) return std::nullopt;
    // A side under half a pixel would round to 0, so it is raised to 1.
    const int width = std::max<int>(1, std::lround(pixelSize.x)), height = std::max<int>(1, std::lround(pixelSize.y));
    const auto [slot, isNew] = pictures_.try_emplace(std::uint64_t{sprite.Id()} << 32 | width << 16 | height);
    if (isNew) {
        const Bitmap small = PremultipliedAtMost(sprite.Pixels(), width, height);
        slot->second = Store(small.width, small.height, small.bytes);
    }
    return slot->second.Empty() ? std::nullopt : std::optional(slot->second);
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    pictures_.clear();
    patches_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = false;
    // With the shelf back at the origin, the white square lands in the same place each time:
    // pixels 1 to 4 in both directions.
    Store(WhiteSide, WhiteSide, std::vector<std::uint8_t>(WhiteSide * WhiteSide * Channels, 255));
}

// A clear rim of one pixel keeps neighbours out of the filter.
Rect GlyphAtlas::Store(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Patch patch{shelfX_, shelfY_, width + 2, height + 2};
    // No room to the right, so a new shelf starts below the tallest patch of this one: from y 30
    // with a height of 20 it moves to 50.
    if (patch.x + patch.width > Side) {
        patch.x = 0;
        patch.y = shelfY_ += std::exchange(shelfHeight_, 0);
    }
    shelfX_ = patch.x + patch.width;
    shelfHeight_ = std::max(shelfHeight_, patch.height);
    if (shelfX_ > Side || patch.y + patch.height > Side) {
        overflowed_ = true;
        return {};
    }

    // New bytes are zero, which makes the rim. It is uploaded with the picture and so wipes what
    // the texture held there before.
    patch.rgba.resize(static_cast<std::size_t>(patch.width) * patch.height * Channels);
    for (int row = 0; row < height; ++row)
        std::copy_n(&rgba[row * width * Channels], width * Channels,
                    &patch.rgba[((row + 1) * patch.width + 1) * Channels]);
    // Covers the picture without its rim, as fractions of the atlas side.
    const Rect uv = Rect::At(Vec2{patch.x + 1, patch.y + 1} / Vec2{Side}, Vec2{width, height} / Vec2{Side});
    patches_.push_back(std::move(patch));
    return uv;
}

}  // namespace Engine
