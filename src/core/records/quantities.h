#pragma once

#include <cmath>
#include <limits>

namespace Zentara {

// The largest magnitude that a quantity may have in its unit: far above any real one (a magnetar's field of 2e15 G
// is the catalogue's largest), yet small enough that a layout in metres stays within a float.
inline constexpr float LargestQuantity = 1e20f;
// For a quantity that is only shown, and that its unit makes large.
inline constexpr float LargestFloat = std::numeric_limits<float>::max();

// Whether a record may hold the number: one that is finite and at most `largest` in magnitude. No other reaches a
// layout, a label or the save file.
inline bool IsSoundQuantity(double value, float largest = LargestQuantity) {
    return std::isfinite(value) && std::abs(value) <= largest;
}

// The values that a quantity of a reply can take.
struct QuantityRange {
    float least = -LargestQuantity;
    float largest = LargestQuantity;
    // Whether `largest` itself lies outside, as 1 does for the eccentricity of an orbit.
    bool excludesLargest = false;
    // Whether a zero is no measurement at all, and so leaves the quantity unknown.
    bool zeroIsUnknown = false;

    bool Holds(double value) const {
        return IsSoundQuantity(value, largest) && value >= least && (value < largest || !excludesLargest);
    }
};

inline constexpr QuantityRange AnySign{};
// A size, a mass, a period, a distance, a temperature: none is below zero.
inline constexpr QuantityRange NotNegative{.least = 0};
// The size, mass or period of a body, or the span of its orbit: a body of none is no body, so a zero was never
// measured.
inline constexpr QuantityRange Measured{.least = 0, .zeroIsUnknown = true};
// Of an orbit that closes: from a circle up to, but not as far as, a parabola.
inline constexpr QuantityRange Eccentricities{.least = 0, .largest = 1, .excludesLargest = true};
// A luminosity in erg/s, which is only shown.
inline constexpr QuantityRange ShownLuminosity{.least = 0, .largest = LargestFloat};

}  // namespace Zentara
