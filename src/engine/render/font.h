#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

enum class Typeface { Regular, Bold, Icons };

// One drawing in one of the font files.
struct GlyphId {
    std::uint16_t file = 0;
    std::uint16_t index = 0;
};

// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    std::size_t character = 0;  // index of the first character that it draws
    float advance = 0;
    Vec2 offset{};  // y down
};

// A glyph's coverage, one byte a pixel, top row first.
struct GlyphPicture {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of the first pixel from the pen, y down
    std::vector<std::uint8_t> coverage;
};

// The glyphs of one line from left to right; characters that the typeface lacks come from the fallback fonts.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, Typeface typeface);

// Throws std::invalid_argument when the icon font has no such name.
GlyphId IconGlyph(std::string_view name);

// `shift` moves the outline to the right by a fraction of a pixel.
GlyphPicture RasterizeGlyph(GlyphId glyph, float pixelsPerEm, float shift);

}  // namespace Engine
