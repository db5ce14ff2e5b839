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

}  // namespace Zentara
