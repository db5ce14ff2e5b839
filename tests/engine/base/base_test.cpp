/*
 * Checks the engine's basic helpers for colours, rotations, random draws and text, mostly at their
 * edges: malformed input, wrap-around, overflow and broken UTF-8.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"

namespace Engine {

TEST(Color, ReadsHtmlTextAndRefusesTheRest) {
    EXPECT_EQ(Color::FromHtml("#FF8000"), Color(1, 128 / 255.0f, 0));
    // Each short digit is doubled, so the 8 for alpha becomes hexadecimal 88, which is 136.
    EXPECT_EQ(Color::FromHtml("#f008"), Color(1, 0, 0, 136 / 255.0f));
    EXPECT_EQ(Color::FromHtml("Yellow"), Color(1, 235 / 255.0f, 4 / 255.0f));
    for (const char* bad : {"", "#", "#12345", "#gg0000", "#-10000", "ff0000"})
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(Color, ConvertsHuesAndBlendsGradients) {
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Colors::Cyan);
    // Hue 1 wraps round to red, and half the saturation lifts green and blue to 0.5.
    EXPECT_EQ(Color::FromHsv(1, 0.5f, 1), Color(1, 0.5f, 0.5f));
    const Gradient gradient{{{0.25f, Colors::Black}, {0.75f, Colors::White}}};
    EXPECT_EQ(gradient.Evaluate(0), Colors::Black);
    // Halfway between the keys at 0.25 and 0.75; outside them the nearest key's colour holds.
    EXPECT_EQ(gradient.Evaluate(0.5f), Colors::Grey);
    EXPECT_EQ(gradient.Evaluate(9), Colors::White);
}

TEST(Math, RotationsAgreeWithEachOther) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(EulerAngles(Euler(20, 250, 40)), Vec3(20, 250, 40)), 1e-3);
    // The square of 3e25 overflows a float, so the length must be found another way, and straight
    // down is parallel to the vertical axis. The expected direction is worked out in doubles for
    // the same reason.
    for (const Vec3 direction : {Vec3(3e25f, 0, 4e25f), Vec3(0, -1, 0)}) {
        EXPECT_LT(glm::distance(DVec3(LookRotation(direction) * Vec3(0, 0, 1)), glm::normalize(DVec3(direction))),
                  1e-5);
    }
}

TEST(Random, IntegerDrawsExcludeTheUpperEnd) {
    RandomSource random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Strings, HandlesCharactersAndNumbersWhole) {
    EXPECT_EQ(FirstCharacters("αʰ🌌x", 3), "αʰ🌌");
    // A three-byte character cut off after two bytes becomes one replacement mark, and the z after
    // it survives.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z"), U"a\uFFFDz");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_FALSE(ParseInt("12x"));
    EXPECT_FALSE(ParseInt("99999999999"));
}

// As a server may put them into a name, or a reply that is no text at all.
TEST(Strings, ControlCharactersAreDroppedFromTextsAndEscapedInTheLog) {
    using namespace std::string_literals;
    // The s suffix keeps the text after the embedded null. The bytes c2 9b are a control character
    // in UTF-8, and the text ends in a cut-off character.
    const std::string hostile = "Sat\x1b[31murn\0\a\r\n\t\x7f\xc2\x9b"s + "é\xe2\x82";
    EXPECT_EQ(WithoutControls(hostile), "Sat[31murné\xe2\x82");
    EXPECT_EQ(WithoutControls("one\ntwo\r", "\n"), "one\ntwo");
    // Newline and tab stay as they are, while the carriage return and the broken bytes are
    // escaped.
    EXPECT_EQ(Printable(hostile), "Sat\\x1b[31murn\\x00\\x07\\x0d\n\t\\x7f\\xc2\\x9bé\\xe2\\x82");
    EXPECT_EQ(Printable("αʰ🌌 plain"), "αʰ🌌 plain");
}

}  // namespace Engine
