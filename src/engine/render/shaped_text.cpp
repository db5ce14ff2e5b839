/*
 * Turns UTF-8 text into glyphs once and then answers layout questions from the stored advances.
 * The constructor shapes each paragraph and adds up glyph advances by character; Wrap, Ellipsize
 * and CaretOffset work on those sums without shaping the text again. A TextLine holds character
 * indices, so it only makes sense with the ShapedText that produced it. Place turns such a line
 * back into positioned glyphs.
 */
#include "engine/render/shaped_text.h"

#include <algorithm>
#include <numeric>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

// A text must fit the width that it asked for, whatever rounding did to that width on the way.
constexpr float WidthTolerance = 0.01f;

bool IsRightToLeftLetter(char32_t character) {
    return character >= 0x0590 && character <= 0x08FF;
}

}  // namespace

ShapedText::ShapedText(std::string_view utf8, Typeface typeface) : typeface_(typeface), characters_(DecodeUtf8(utf8)) {
    for (char32_t& character : characters_)
        if (character < U' ' && character != U'\n') character = U' ';
    advances_.resize(characters_.size());
    for (std::size_t begin = 0, end = 0; begin < characters_.size(); begin = end + 1) {
        end = std::min(characters_.find(U'\n', begin), characters_.size());
        // Shaping sees one paragraph at a time and counts from its start, so `begin` is added
        // back: in "ab\ncd" the c comes as 0 and is stored as 3. Glyphs of one character add up in
        // its advance; a character without a glyph keeps 0.
        for (ShapedGlyph glyph : ShapeLine(std::u32string_view(characters_).substr(begin, end - begin), typeface)) {
            glyph.character += begin;
            advances_[glyph.character] += glyph.advance;
            glyphs_.push_back(glyph);
        }
    }
}

std::vector<TextLine> ShapedText::Wrap(float width) const {
    std::vector<TextLine> lines;
    // `<=` gives an empty text its one line and a text that ends in a line feed its empty last
    // line. NextLine moves `begin` to size + 1 after the last line, which ends the loop.
    for (std::size_t begin = 0; begin <= characters_.size();) lines.push_back(NextLine(begin, width, begin));
    return lines;
}

TextLine ShapedText::NextLine(std::size_t begin, float width, std::size_t& next) const {
    std::size_t end = begin, lastBreak = begin;
    // Blanks that indent a line stay with its first word: a break after them would leave the line empty.
    bool worded = false;
    for (float used = 0; end < characters_.size() && characters_[end] != U'\n'; ++end) {
        used += advances_[end];
        // Blanks may hang over the edge, since Trimmed drops them. Characters without an advance
        // stay with the one before, and `end > begin` puts at least one character on the line, so
        // Wrap moves on at any width. With advances of 1 and a width of 3, "ab cde" overflows at c
        // and breaks after the blank.
        if (used > width + WidthTolerance && end > begin && characters_[end] != U' ' && advances_[end] > 0) {
            next = lastBreak > begin ? lastBreak : end;
            TextLine line = Trimmed(begin, next);
            line.splitsWord = lastBreak == begin;
            return line;
        }
        worded = worded || characters_[end] != U' ';
        if (worded && CanBreakAfter(end)) lastBreak = end + 1;
    }
    next = end + 1;
    return Trimmed(begin, end);
}

bool ShapedText::CanBreakAfter(std::size_t character) const {
    const char32_t here = characters_[character];
    const bool joinsWords = here == U'-' || here == U'/' || here == U'–' || here == U'—';
    // A hyphen after a blank is a minus sign and stays with its number.
    const bool beforeBracket = character + 1 < characters_.size() && characters_[character + 1] == U'(';
    return here == U' ' || beforeBracket || (joinsWords && character > 0 && characters_[character - 1] != U' ');
}

TextLine ShapedText::Trimmed(std::size_t begin, std::size_t end) const {
    while (end > begin && characters_[end - 1] == U' ') --end;
    return {begin, end, std::accumulate(advances_.begin() + begin, advances_.begin() + end, 0.0f)};
}

ShapedGlyph ShapedText::EllipsisGlyph() const {
    static const ShapedGlyph regular = ShapeLine(U"…", Typeface::Regular).front();
    static const ShapedGlyph bold = ShapeLine(U"…", Typeface::Bold).front();
    return typeface_ == Typeface::Bold ? bold : regular;
}

TextLine ShapedText::Ellipsize(TextLine line, float width) const {
    const float ellipsis = EllipsisGlyph().advance;
    std::size_t end = line.begin;
    // The walk starts at the line's beginning and ignores its old end, so it may pass the break
    // that Wrap chose. With advances of 1, an ellipsis of 1 and a width of 4, three characters
    // stay. If not even one fits, the ellipsis stands alone.
    for (float used = ellipsis; end < characters_.size() && characters_[end] != U'\n'; ++end)
        if ((used += advances_[end]) > width) break;
    line = Trimmed(line.begin, end);
    line.width += ellipsis;
    line.ellipsis = true;
    return line;
}

void ShapedText::Place(const TextLine& line, Vec2 pen, std::vector<PlacedGlyph>& placed) const {
    const auto place = [&](const ShapedGlyph& glyph) {
        placed.push_back({glyph.id, pen + glyph.offset});
        pen.x += glyph.advance;
    };
    const bool ellipsisFirst = line.ellipsis && RightToLeft();
    if (ellipsisFirst) place(EllipsisGlyph());
    // Glyphs are picked by character, because in right-to-left text their order from left to right
    // is not that of the characters.
    for (const ShapedGlyph& glyph : glyphs_)
        if (glyph.character >= line.begin && glyph.character < line.end) place(glyph);
    if (line.ellipsis && !ellipsisFirst) place(EllipsisGlyph());
}

float ShapedText::CaretOffset(std::size_t character) const {
    const auto caret = advances_.begin() + std::min(character, advances_.size());
    // In right-to-left text the caret before character 0 stands at the right edge. With three
    // advances of 1, the caret before character 1 is at 2 there and at 1 otherwise.
    return RightToLeft() ? std::accumulate(caret, advances_.end(), 0.0f)
                         : std::accumulate(advances_.begin(), caret, 0.0f);
}

bool ShapedText::RightToLeft() const {
    // Digits, blanks and other characters below A do not decide the direction; a text without
    // letters runs left to right.
    const auto firstLetter = std::find_if(characters_.begin(), characters_.end(), [](char32_t c) { return c >= U'A'; });
    return firstLetter != characters_.end() && IsRightToLeftLetter(*firstLetter);
}

}  // namespace Engine
