/*
 * Checks text from single glyphs up to fitted paragraphs: shaping, rasterising, line breaks,
 * right-to-left placement and shrinking to fit. Widths are measured in ems, so a line's width on
 * screen is its width times the font size. Room is mostly given as the width of a sample text,
 * which keeps the expectations independent of the font's exact measures.
 */
#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/ui/text_fit.h"

namespace Engine {
namespace {

using testing::ElementsAreArray;

// With unbounded room only a line feed can break the text, so the first line is the whole of a
// text without one.
float WidthOf(std::string_view text) {
    return ShapedText(text, Typeface::Regular).Wrap(Unbounded).front().width;
}

TEST(Font, HasGlyphsForTheAppsSignsAndScripts) {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold}) {
        for (const char32_t character : std::u32string_view(U"ʰᵐˢ²⁴⁻°′″×−☉⊕ßΩЖبש")) {
            const auto glyphs = ShapeLine({&character, 1}, typeface);
            ASSERT_FALSE(glyphs.empty());
            // Index 0 is the glyph that a font shows for characters it lacks.
            EXPECT_NE(glyphs.front().id.index, 0) << EncodeUtf8({&character, 1});
            EXPECT_FALSE(RasterizeGlyph(glyphs.front().id, 20, 0).coverage.empty());
        }
    }
    EXPECT_NE(IconGlyph("search").index, IconGlyph("3d_rotation").index);
    EXPECT_THROW(IconGlyph("no_such_icon"), std::invalid_argument);
}

TEST(ShapedText, BreaksLines) {
    struct Case {
        std::string text, roomFor;
        std::vector<std::string> lines;
    };
    // The space at a break belongs to neither line. A hyphen within a word allows a break after
    // it, but the minus of -273 stays with its number. A word too long for the room is split, and
    // with no room at all each line still takes one character, so wrapping comes to an end.
    const Case cases[] = {
        {"", "x", {""}},
        {"one two three", "one two", {"one two", "three"}},
        {"a\n\nb\n", "wide", {"a", "", "b", ""}},
        {"Sub-Neptune", "Sub-Nept", {"Sub-", "Neptune"}},
        {"at -273", "at -27", {"at", "-273"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"ab", "", {"a", "b"}},
        // An indent stays with the first word, which is split rather than left to a line of its own.
        {"   planet", "   pla", {"   pla", "net"}},
        {"   4,54 billion", "   4,54 bil", {"   4,54", "billion"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // A line holds offsets into the original text, not a copy of its characters.
        for (const TextLine& line : ShapedText(c.text, Typeface::Regular).Wrap(WidthOf(c.roomFor)))
            lines.push_back(c.text.substr(line.begin, line.end - line.begin));
        EXPECT_THAT(lines, ElementsAreArray(c.lines)) << c.text;
    }
}

TEST(ShapedText, RightToLeftTextStartsAtTheRightOfItsFirstLine) {
    const ShapedText text("אב גד", Typeface::Regular);
    std::vector<PlacedGlyph> placed;
    // The room of 1.5 ems is enough for the first word only, hence two glyphs.
    text.Place(text.Wrap(1.5f).front(), {}, placed);
    ASSERT_EQ(placed.size(), 2u);
    // Glyphs are placed from left to right as seen, so the letter that is read first comes last.
    EXPECT_EQ(placed.back().id.index, ShapeLine(U"א", Typeface::Regular).front().id.index);
    EXPECT_GT(text.CaretOffset(0), text.CaretOffset(1));
}

TEST(FitText, ShrinksBeforeItSplitsAWordAndCutsShortLast) {
    const ShapedText word("Umlaufbahnen", Typeface::Regular);
    const float ems = WidthOf("Umlaufbahnen");
    // The word is as wide as its ems times the size, so this room holds it unbroken at exactly 15.
    const FittedText shrunk = FitText(word, {.size = 20, .minSize = 10}, ems * 15);
    EXPECT_EQ(shrunk.size, 15);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_EQ(FitText(word, {.size = 20, .minSize = 10}, Unbounded, 12 * LineHeight - 1).size, 12);

    // Even at the smallest size, 10, the word needs twice this room, and a second line is not
    // allowed, so cutting it short is all that is left.
    const FittedText cut = FitText(word, {.size = 20, .minSize = 10, .maxLines = 1}, ems * 5);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.lines[0].ellipsis);
    EXPECT_LE(cut.lines[0].width * cut.size, ems * 5);
}

}  // namespace
}  // namespace Engine
