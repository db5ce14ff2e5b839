#pragma once

#include <cmath>

// Kepler's third law for a light body about a heavy one, in the catalogue's units.
namespace Engine {

inline constexpr double DaysPerYear = 365.25;

// Astronomical units.
inline double OrbitOfPeriod(double periodDays, double solarMasses) {
    return std::cbrt(solarMasses * std::pow(periodDays / DaysPerYear, 2));
}

// Days.
inline double PeriodOfOrbit(double orbitAu, double solarMasses) {
    return DaysPerYear * std::sqrt(std::pow(orbitAu, 3) / solarMasses);
}

}  // namespace Engine
