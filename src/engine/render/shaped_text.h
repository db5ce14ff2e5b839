#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"

namespace Engine {

// The characters from `begin` up to `end` on one line, without the blanks at which it was broken.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0;
    bool splitsWord = false;
    bool ellipsis = false;
};

// A glyph and where its pen stands on the baseline.
struct PlacedGlyph {
    GlyphId id;
    Vec2 position{};
};

// A text shaped once, ready to be broken into lines of any width. All lengths are in ems.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view utf8, Typeface typeface);

    // Always at least one line. Line feeds break too; a word wider than `width` is split.
    std::vector<TextLine> Wrap(float width) const;
    // Shortens the line until it fits with an ellipsis at its end.
    TextLine Ellipsize(TextLine line, float width) const;
    // Appends the line's glyphs, the first at `pen`.
    void Place(const TextLine& line, Vec2 pen, std::vector<PlacedGlyph>& placed) const;

    // How far from the left a caret before that character stands, when the text is on one line.
    float CaretOffset(std::size_t character) const;
    std::size_t Length() const { return characters_.size(); }
    bool RightToLeft() const;

private:
    TextLine NextLine(std::size_t begin, float width, std::size_t& next) const;
    TextLine Trimmed(std::size_t begin, std::size_t end) const;
    bool CanBreakAfter(std::size_t character) const;
    ShapedGlyph EllipsisGlyph() const;

    Typeface typeface_ = Typeface::Regular;
    std::u32string characters_;
    std::vector<ShapedGlyph> glyphs_;  // paragraph by paragraph, each from left to right
    std::vector<float> advances_;      // by character
};

}  // namespace Engine
