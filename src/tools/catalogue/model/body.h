#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/kepler.h"
#include "tools/catalogue/model/sky.h"

namespace Zentara::Catalogue {

inline constexpr double EarthMassesPerJupiter = 317.8;
inline constexpr double EarthRadiiPerJupiter = 11.209;
inline constexpr double EarthMassesPerSun = 332946;
inline constexpr double EarthRadiiPerSun = 109.2;

inline constexpr const char* MassCenter = "Mass Center";

// clang-format off
enum class Quantity {
    MassSol, RadiusSol, MassJupiter, RadiusJupiter, MassEarth, RadiusEarth, AgeGyr, DensityGcm3, VolumeEarth,
    GravityEarth, FieldGauss, CircumferenceKm, Oblateness, TemperatureK, TemperatureMinK, TemperatureMaxK,
    LuminositySol, ParallaxMas, SpinPeriodS, SpinHz, AxisAu, InnerAu, OuterAu, MeanAu, PeriodDays, Eccentricity,
    InclinationDeg, NodeDeg,
};

enum class Trait {
    PlanetType, GiantType, TerrestrialType, Zone, MassClass, Composition, Atmosphere, Habitability, Albedo, Colour,
    Pulse,
};

enum class Flag { RetrogradeSpin, RetrogradeOrbit, Tail, TidalLock, Xray };
// clang-format on

// What a value is called in the hand-written tables (`fact`) and in a reply (`member`, inside `group` if any).
template <class Key>
struct Field {
    Key key;
    const char* fact;
    const char* group;
    const char* member;
};

const std::vector<Field<Quantity>>& QuantityFields();
const std::vector<Field<Trait>>& TraitFields();
const std::vector<Field<Flag>>& FlagFields();

// An entry in a catalogue; the code "NAME" marks a name that stands alone.
struct Designation {
    std::string code;
    std::string text;

    std::string Whole() const { return code == "NAME" ? text : code + " " + text; }
};

// A star, remnant, planet, moon or disk, or the mass centre of the bodies below it.
struct Body {
    std::string name;
    std::string type;
    std::string spectrum;
    // What the body could be called, the best first. All of them can be searched for.
    std::vector<std::string> names;
    std::vector<Designation> designations;

    std::optional<SkyPoint> direction;
    std::optional<double> distancePc;
    std::string constellation;  // the three-letter code
    int hip = 0;
    std::optional<double> magnitude;

    std::string variability;
    std::optional<double> variabilityDays;
    // The period of an orbit with a companion of which nothing else is known.
    std::optional<double> companionDays;
    // The tables list this pair of stars as one, and the planets circle both.
    bool circumbinary = false;

    std::map<Quantity, double> quantities;
    std::map<Trait, std::string> traits;
    std::map<Flag, bool> flags;
    std::vector<Body> children;

    std::optional<double> Get(Quantity quantity) const;
    // Both keep a value that is already there.
    void Offer(Quantity quantity, std::optional<double> value);
    void Offer(Trait trait, std::string_view value);

    // Adds "HD 48915" or "Dog Star", unless it is there.
    void Designate(std::string_view whole);
    // Takes a fact of a hand-written table, such as "mass=1.4".
    void ApplyFact(std::string_view fact);

    bool IsMassCenter() const { return type == MassCenter; }
    // Planets, moons, belts and disks.
    bool IsSubStellar() const;
    std::optional<double> MassEarth() const;
    std::optional<double> RadiusEarth() const;
};

// Calls `visit` for the body and all below it, parents first.
template <class BodyType, class Visit>
void ForEachBody(BodyType& body, Visit&& visit) {
    visit(body);
    for (auto& child : body.children) ForEachBody(child, visit);
}

}  // namespace Zentara::Catalogue
