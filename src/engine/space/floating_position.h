#pragma once

#include <glm/ext/vector_int3_sized.hpp>

#include "engine/base/math.h"

namespace Engine {

inline constexpr double MetresPerAstronomicalUnit = 149597870700.0;

// A distance in the unit that it was given in.
struct Length {
    enum class Unit { Metre, AstronomicalUnit };

    double value = 0;
    Unit unit = Unit::Metre;

    static constexpr Length Metres(double metres) { return {metres, Unit::Metre}; }
    static constexpr Length AU(double astronomicalUnits) { return {astronomicalUnits, Unit::AstronomicalUnit}; }

    constexpr double InMetres() const { return unit == Unit::Metre ? value : value * MetresPerAstronomicalUnit; }
};

// A place in space that is as exact far from the origin as near it: a cell, and metres within that cell.
struct FloatingPosition {
    static constexpr double CellSize = 50000000.0;

    glm::i64vec3 cell{0};
    DVec3 local{0};

    static FloatingPosition FromMetres(DVec3 metres) { return FloatingPosition{} + metres; }

    // Moves whole cells from `local` into `cell`.
    void Normalize();
    bool IsFinite() const;

    FloatingPosition operator+(DVec3 metres) const;
    // The way from `other` to here, in metres.
    DVec3 operator-(const FloatingPosition& other) const;
    bool operator==(const FloatingPosition&) const = default;
};

// In square metres.
double SquaredDistance(const FloatingPosition& a, const FloatingPosition& b);

}  // namespace Engine
