/*
 * Turns sky positions into degrees, unit vectors on galactic axes and cubic sectors around the
 * Sun, and rounds numbers. A SkyPoint holds degrees, so its angles are converted before the
 * trigonometry.
 */
#include "tools/catalogue/model/sky.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Zentara::Catalogue {

SkyPoint ReadSkyPoint(const Row& row) {
    return {row.RequiredNumber("ra_deg"), row.RequiredNumber("dec_deg")};
}

double ParseSexagesimal(std::string_view text) {
    // The sign comes off first and goes back on at the end, so it covers minutes and seconds too
    // and survives a zero: "-0:30" gives -0.5.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    double unit = 1;
    for (const auto& piece : Split(text, ":")) {
        value += ReadNumber(piece) * unit;
        unit /= 60;
    }
    return negative ? -value : value;
}

DVec3 GalacticDirection(SkyPoint point) {
    // The galactic axes in equatorial coordinates, as the Hipparcos catalogue defines them.
    constexpr DVec3 Centre{-0.0548755604, -0.8734370902, -0.4838350155};
    constexpr DVec3 Rotation{0.4941094279, -0.4448296300, 0.7469822445};
    constexpr DVec3 North{-0.8676661490, -0.1980763734, 0.4559837762};
    const double ra = Radians(point.ra);
    const double dec = Radians(point.dec);
    const DVec3 equatorial{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    return {glm::dot(Centre, equatorial), glm::dot(Rotation, equatorial), glm::dot(North, equatorial)};
}

double AngleBetween(DVec3 unitA, DVec3 unitB) {
    // Half the chord is the sine of half the angle. This keeps its precision at tiny angles, where
    // the arc cosine of a dot product loses it; the min stops rounding on opposite vectors from
    // producing NaN.
    return 2 * std::asin(std::min(1.0, glm::length(unitA - unitB) / 2));
}

SectorIndex SectorOf(DVec3 positionPc) {
    // The added 0.5 centres the sectors: -5 up to just below 5 gives 0, and 5 gives 1.
    const DVec3 index = glm::floor(positionPc / SectorSizePc + 0.5);
    return {static_cast<int>(index.x), static_cast<int>(index.y), static_cast<int>(index.z)};
}

double SectorDistancePc(SectorIndex sector) {
    const DVec3 index{sector[0], sector[1], sector[2]};
    // Sector (2, 0, 0) begins 1.5 sectors out, at 15 pc. The max gives 0 on an axis where the
    // sector spans the Sun.
    return glm::length(glm::max(glm::abs(index) - 0.5, 0.0)) * SectorSizePc;
}

double RoundToDigits(double value, int significantDigits) {
    // With 3 digits, 0.012345 is written as "1.23e-02" and read back as 0.0123; at least one digit
    // must be asked for.
    return ReadNumber(fmt::format("{:.{}e}", value, significantDigits - 1));
}

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace Zentara::Catalogue
