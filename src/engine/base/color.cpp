/*
 * Reads colours from text, converts them from hue, saturation and value, and samples gradients.
 * FromHtml passes text after a "#" to FromHexDigits and looks up anything else by name in either
 * case; what neither accepts gives no colour.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Colors::Black},     {"white", Colors::White},  {"grey", Colors::Grey}, {"gray", Colors::Grey},
    {"red", Colors::Red},         {"green", Colors::Green},  {"blue", Colors::Blue}, {"cyan", Colors::Cyan},
    {"magenta", Colors::Magenta}, {"yellow", Colors::Yellow}};

std::optional<Color> FromHexDigits(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const std::size_t width = size <= 4 ? 1 : 2;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < size; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Times 17 doubles a digit: 8 becomes 136, which is 0x88. "#f80" thus equals "#ff8800",
        // with alpha left at 1.
        channels[i] = static_cast<float>(width == 1 ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.starts_with('#')) return FromHexDigits(text.substr(1));
    for (const auto& [name, color] : NamedColors) {
        if (name == ToLower(text)) return color;
    }
    return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Whole turns of hue drop out, so -0.25 acts as 0.75. For hue 1/3, k is 1, 5 and 3, which
        // leaves green at full value and lowers red and blue by the saturation.
        const float k = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = *(next - 1);
    // Here previous.time <= time < next.time, so the span is never zero, even with two keys at one
    // time. Between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace Engine
