#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace Engine {

// Where a glyph or picture lies in the atlas, and the pixels that it covers around its pen.
struct AtlasEntry {
    Rect uv;
    Rect pixels;
};

// One texture for all glyphs and small pictures, each at the size it is shown in, so that they share a draw call.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;

    // New pixels for the texture: RGBA with the alpha multiplied in, top row first.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    GlyphAtlas() { Clear(); }

    // A place that is plain white, for shapes without a texture.
    static Vec2 WhiteUv() { return Vec2{3.0f / Side}; }

    // `shift` is how far right of a whole pixel the pen stands, from 0 to 1.
    const AtlasEntry& Glyph(GlyphId glyph, float pixelsPerEm, float shift);
    // None when the picture is shown so large that it needs a texture of its own.
    std::optional<Rect> SmallPicture(const Sprite& sprite, Vec2 pixelSize);

    // True once something did not fit and was left out: clear the atlas and paint again.
    bool Overflowed() const { return overflowed_; }
    void Clear();
    std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

private:
    Rect Store(int width, int height, const std::vector<std::uint8_t>& rgba);

    std::unordered_map<std::uint64_t, AtlasEntry> glyphs_;
    std::unordered_map<std::uint64_t, Rect> pictures_;
    std::vector<Patch> patches_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace Engine
