/*
 * Formats floats and doubles with a point as the decimal mark, then swaps the mark for a comma
 * where the device's language uses one. Results that are to be exact in decimal go through
 * Decimal() first, so that the digits shown are those the float stands for.
 */
#include "info/panel/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/device/device.h"

namespace Zentara {
namespace {

using namespace Engine;

// The spaces on both sides let only a whole language code match.
std::string Localised(const std::string& number) {
    constexpr std::string_view CommaLanguages = " cs da de el es fi fr hu id it nb nl pl pt ro ru sv tr uk vi ";
    return Contains(CommaLanguages, " " + Device().language + " ") ? ReplaceAll(number, ".", ",") : number;
}

// The number that the float's seven digits spell, without the noise of widening it.
double Decimal(float value) {
    // Widened directly, 0.1f would be 0.10000000149; read back from "0.1" it is 0.1.
    return ParseDouble(fmt::format("{:.7g}", value)).value_or(value);
}

}  // namespace

std::string GeneralText(float value) {
    return std::isinf(value) ? "∞" : Localised(fmt::format("{:.7G}", value));
}

std::string FixedPointText(float value) {
    // The logarithm of zero is minus infinity, which has no int value.
    if (value == 0 || !std::isfinite(value)) return GeneralText(value);
    // For 1234.5 the logarithm's floor is 3, so 3 decimals give "1234.500" and then "1234.5". At
    // least one decimal is kept so that the trimming stops at the point: 10000000 is written
    // "10000000.0", and loses no zero of its own.
    const int decimals = std::max(1, 6 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    std::string text = fmt::format("{:.{}f}", Decimal(value), decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return Localised(text);
}

std::string ProductText(float value, double factor) {
    return Localised(fmt::format("{:.15G}", Decimal(value) * factor));
}

std::string DecimalsText(double value, int decimals) {
    return Localised(fmt::format("{:.{}f}", value, decimals));
}

}  // namespace Zentara
