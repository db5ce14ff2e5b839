/*
 * Checks the text form of floats in both directions, first on chosen values with their exact text,
 * then on a sweep through the bit patterns.
 */
#include "engine/store/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

TEST(FloatText, UsesSevenDigitsWhereTheyReadBackElseNine) {
    // For 1/3, seven digits give 0.3333333, which reads back as another float, so nine are
    // written; for 2/3, 0.6666667 already reads back.
    const std::pair<float, const char*> cases[] = {
        {-0.0f, "0"},
        {1, "1"},
        {-2.5f, "-2.5"},
        {0.05f, "0.05"},
        {150, "150"},
        {1e6f, "1000000"},
        {1e7f, "1E+07"},
        {12345678.f, "12345678"},
        {1e8f, "1E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000015f, "1.5E-05"},
        {0.1f, "0.1"},
        {1 / 3.f, "0.333333343"},
        {2 / 3.f, "0.6666667"},
        {FLT_MAX, "3.40282347E+38"},
        {123.45678f, "123.456779"},
        {1048576.125f, "1048576.13"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatText(value), text);
        EXPECT_EQ(ParseFloatText(text), value);
    }
    // NaN equals nothing, itself included, so it cannot stand in the table.
    EXPECT_TRUE(std::isnan(ParseFloatText(FloatText(NAN)).value()));
}

TEST(FloatText, ReadsBackAcrossTheWholeRange) {
    constexpr std::uint32_t PrimeStride = 20011;
    // Visits about 107,000 positive finite values, from the smallest subnormal up.
    for (std::uint32_t bits = 1; bits < std::bit_cast<std::uint32_t>(INFINITY); bits += PrimeStride) {
        const auto value = std::bit_cast<float>(bits);
        ASSERT_EQ(ParseFloatText(FloatText(value)), value) << FloatText(value);
    }
}

}  // namespace
}  // namespace Engine
