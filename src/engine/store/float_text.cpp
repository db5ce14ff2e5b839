/*
 * Turns floats into decimal text and back. A value is expanded to many digits, rounded half up to
 * nine and from those to seven, and laid out plainly or with an exponent. The seven-digit text is
 * then parsed again to see whether it suffices.
 */
#include "engine/store/float_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/base/strings.h"

namespace Engine {
namespace {

// The value 0.digits × 10^point.
struct Decimal {
    // Holds at least one digit, the first of them not 0: 0.05 is "5" with a point of -1.
    std::string digits;
    int point = 0;
};

// Takes far more digits than are ever written, so that the library's own rounding cannot reach those.
Decimal ToDecimal(float magnitude) {
    constexpr int Precision = 30;
    char buffer[48];
    const char* end =
        std::to_chars(buffer, std::end(buffer), double{magnitude}, std::chars_format::scientific, Precision).ptr;
    const std::string_view text(buffer, end);
    const std::size_t exponentAt = text.find('e');
    // The point moves from behind the first digit to before it, hence the 1 added to the exponent.
    return {text[0] + std::string(text.substr(2, exponentAt - 2)), *ParseInt(text.substr(exponentAt + 1)) + 1};
}

Decimal RoundHalfUp(Decimal number, std::size_t count) {
    std::string& digits = number.digits;
    // A 9 that is rounded up turns to 0 and carries, so trailing nines are dropped as trailing
    // zeros are otherwise, and the digit before them is raised: 1296 cut to three digits gives 13.
    const bool up = digits.size() > count && digits[count] >= '5';
    if (digits.size() > count) digits.resize(count);
    while (!digits.empty() && digits.back() == (up ? '9' : '0')) digits.pop_back();
    // Only nines that all carried leave nothing, as when 9.99 becomes 10 at two digits. Zero must
    // not come here.
    if (digits.empty()) return {"1", number.point + 1};
    if (up) ++digits.back();
    return number;
}

std::string Layout(const Decimal& number, int count) {
    const std::string& digits = number.digits;
    const int point = number.point;
    // With a count of 7, 1234567 has point 7 and stays plain, while ten million gives 1E+07. At
    // the small end 0.0001, with point -3, is the last power of ten written plainly.
    if (point > count || point < -3)
        return fmt::format("{}{}{}E{:+03}", digits[0], digits.size() > 1 ? "." : "", digits.substr(1), point - 1);
    if (point <= 0) return "0." + std::string(-point, '0') + digits;
    if (point >= std::ssize(digits)) return digits + std::string(point - digits.size(), '0');
    return digits.substr(0, point) + '.' + digits.substr(point);
}

}  // namespace

std::string FloatText(float value) {
    // Negative zero ends here too and loses its sign.
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (value < 0) return '-' + FloatText(-value);
    if (std::isinf(value)) return "Infinity";
    const Decimal nine = RoundHalfUp(ToDecimal(value), 9);
    const std::string seven = Layout(RoundHalfUp(nine, 7), 7);
    // Nine digits tell any two floats apart, but seven may not: 0.3333333 reads back as another
    // float than the one nearest to a third, which is therefore written 0.333333343.
    return ParseFloatText(seven) == value ? seven : Layout(nine, 9);
}

std::optional<float> ParseFloatText(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    // A leading "+", or a value beyond the range of a float.
    if (const std::optional<double> wide = ParseDouble(text)) return static_cast<float>(*wide);
    return std::nullopt;
}

}  // namespace Engine
