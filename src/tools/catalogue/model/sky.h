#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "tools/catalogue/model/table.h"

namespace Zentara::Catalogue {

inline constexpr double SectorSizePc = 10;
inline constexpr double AuPerPc = 206264.806;

// A direction on the sky, J2000, in degrees.
struct SkyPoint {
    double ra = 0;
    double dec = 0;
};

// From the columns "ra_deg" and "dec_deg".
SkyPoint ReadSkyPoint(const Row& row);
// "-12:30:00" gives -12.5.
double ParseSexagesimal(std::string_view text);

// A unit vector: x towards the Galactic Center, y along the Galaxy's rotation, z towards its north pole.
DVec3 GalacticDirection(SkyPoint point);
// In radians.
double AngleBetween(DVec3 unitA, DVec3 unitB);

using SectorIndex = std::array<int, 3>;
// Sectors are centred on their origins, so the Sun lies in the middle of its own.
SectorIndex SectorOf(DVec3 positionPc);
// From the Sun to the nearest point of the sector.
double SectorDistancePc(SectorIndex sector);

double RoundToDigits(double value, int significantDigits);
double RoundToDecimals(double value, int decimals);

}  // namespace Zentara::Catalogue
