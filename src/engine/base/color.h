#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Red, green, blue and alpha from 0 to 1, as shown on screen (not linear light).
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color Rgb(std::uint32_t rrggbb, float alpha = 1) {
        return {(rrggbb >> 16 & 255) / 255.0f, (rrggbb >> 8 & 255) / 255.0f, (rrggbb & 255) / 255.0f, alpha};
    }
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name such as "yellow".
    static std::optional<Color> FromHtml(std::string_view text);
    // Hue, saturation and value from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
inline constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f};
}  // namespace Colors

// Colours along 0..1, blended between keys that stand in rising order.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    // Beyond the ends it is the end's colour; with no keys, white.
    Color Evaluate(float time) const;
};

}  // namespace Engine
