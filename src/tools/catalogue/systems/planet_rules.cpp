/*
 * Completes a planet's orbit, derives its temperature, density and gravity, and sorts it into the
 * classes the catalogue shows. ClassifyPlanet runs these steps in a fixed order, since the
 * temperature needs the axis that CompleteOrbit may supply, and the classes need all of them. The
 * measurements are then copied into a Measures, and the deciding functions work from that copy
 * rather than from the planet. Results are offered to the planet, so what it already lists wins
 * over what is derived here. CompleteOrbit also serves stars that circle each other.
 */
#include "tools/catalogue/systems/planet_rules.h"

#include <cmath>

namespace Zentara::Catalogue {
namespace {

constexpr double EarthDensityGcm3 = 5.514;
// Of a planet that reflects 30% of the light, as Earth does, at 1 AU from the Sun.
constexpr double EquilibriumAtEarthK = 255;
constexpr double EarthGreenhouseK = 33;

constexpr double RockyBelowRadius = 2;
constexpr double IcyBelowRadius = 6;
constexpr double RockyBelowMass = 10;
constexpr double IcyBelowMass = 50;
// Denser than this, the listed mass is no more than an upper limit.
constexpr double DensestGcm3 = 200;

constexpr double WarmFromK = 175;
constexpr double HotFromK = 280;
constexpr double ScorchedFromK = 500;
constexpr double HotGiantFromK = 700;
constexpr double MoltenFromK = 1200;
constexpr double UltraHotFromK = 2000;
constexpr double LockedBelowDays = 10;

// A planet's measurements, in Earth's units, g/cm³ and kelvin.
struct Measures {
    std::optional<double> mass;
    std::optional<double> radius;
    std::optional<double> density;
    std::optional<double> temperature;
    bool closeIn = false;
};

// An unknown value is below no limit, so false can mean either too large or not known.
bool Below(std::optional<double> value, double limit) {
    return value && *value < limit;
}

void DerivePhysics(Body& planet, const Host& host) {
    const auto axis = planet.Get(Quantity::AxisAu);
    // With the Sun's luminosity and an axis of 0.05 AU this is 255 * (1 / 0.0025)^0.25 = 1140 K.
    // Without a host luminosity the temperature stays unknown, and with it the zone.
    if (axis && host.luminosity)
        planet.Offer(Quantity::TemperatureK,
                     RoundToDigits(EquilibriumAtEarthK * std::pow(*host.luminosity / (*axis * *axis), 0.25), 3));
    const auto mass = planet.MassEarth();
    const auto radius = planet.RadiusEarth();
    if (!mass || !radius) return;
    const double density = EarthDensityGcm3 * *mass / std::pow(*radius, 3);
    // Gravity is skipped too, since it rests on the same mass. 318 Earth masses within one Earth
    // radius would give 5.514 * 318 = 1753 g/cm³, far over the limit.
    if (density > DensestGcm3) return;
    planet.Offer(Quantity::DensityGcm3, RoundToDigits(density, 2));
    planet.Offer(Quantity::GravityEarth, RoundToDigits(*mass / (*radius * *radius), 2));
}

// The radius decides alone when it is known, and the mass only stands in for it. A value on a
// limit goes to the larger type: a radius of exactly 2 is an Ice Giant.
std::string_view PlanetType(const Measures& is) {
    if (is.radius)
        return *is.radius < RockyBelowRadius ? "Terrestrial" : *is.radius < IcyBelowRadius ? "Ice Giant" : "Gas Giant";
    if (is.mass) return *is.mass < RockyBelowMass ? "Terrestrial" : *is.mass < IcyBelowMass ? "Ice Giant" : "Gas Giant";
    return "Unknown";
}

// Takes the first class whose limit lies above the value, so the vocabulary must list the classes
// from small to large. A planet above the last limit, or with neither mass nor radius, gets an
// empty name.
std::string MassClass(const Measures& is, const Vocabulary& words) {
    for (const auto& size : words.sizeClasses)
        if (is.mass ? *is.mass < size.massEarth : Below(is.radius, size.radiusEarth)) return size.wording.name;
    return {};
}

std::string_view Zone(const Measures& is) {
    if (!is.temperature) return {};
    if (*is.temperature >= UltraHotFromK) return "Ultra hot";
    return *is.temperature >= HotFromK ? "Hot" : *is.temperature >= WarmFromK ? "Warm" : "Cold";
}

std::string GiantType(const Measures& is, const std::string& model) {
    // An empty optional compares as less than any number, so an unknown temperature fails this
    // test. The next line then falls back on the short period as the sign of a hot giant.
    if (is.temperature >= UltraHotFromK) return "Ultra hot " + model;
    const bool hot = is.temperature ? *is.temperature >= HotGiantFromK : is.closeIn;
    return hot ? "Hot " + model : model + "-like";
}

// The order of the tests matters: a small planet below 175 K is a Frozen world, not Barren. One of
// ordinary size goes from Earthlike at 175 K to Venusian at 280 K, Barren at 500 K and Lava world
// at 1200 K.
std::string_view TerrestrialType(const Measures& is) {
    if (!is.temperature) return {};
    const bool small = is.radius ? *is.radius < 0.7 : Below(is.mass, 0.3);
    const bool large = is.radius ? *is.radius >= 1.6 : is.mass >= 5.0;
    if (*is.temperature >= MoltenFromK) return is.density >= 8.0 && is.mass >= 4.0 ? "Chthonian planet" : "Lava world";
    if (*is.temperature < WarmFromK) return "Frozen world";
    if (small || *is.temperature >= ScorchedFromK) return "Barren";
    if (*is.temperature >= HotFromK) return "Venusian";
    return large ? "Water world" : "Earthlike";
}

std::string_view Composition(const Measures& is, std::string_view type) {
    if (type == "Gas Giant") return "Gas";
    if (type == "Ice Giant") return "Water-gas";
    if (!is.density) return {};
    return *is.density >= 8 ? "Iron" : *is.density >= 4 ? "Rocky-iron" : "Rocky-water";
}

std::string_view Habitability(const Measures& is, bool temperate) {
    if (!is.temperature) return {};
    if (!temperate) return "Non-habitable";
    // The temperature so far is that of a planet without a greenhouse. 255 K becomes 288 K, a
    // Mesoplanet, and 200 K becomes 233 K, a Psychroplanet.
    const double surfaceK = *is.temperature + EarthGreenhouseK;
    return surfaceK >= 273 ? "Mesoplanet" : surfaceK >= 223 ? "Psychroplanet" : "Hypopsychroplanet";
}

// The panel shows rocky planets against Earth and giants against Jupiter.
void Convert(Body& planet, Quantity from, Quantity to, double factor) {
    // Extracting removes the old unit even if the planet already has a value in the new one, so a
    // planet never shows both.
    if (const auto node = planet.quantities.extract(from)) planet.Offer(to, RoundToDigits(node.mapped() * factor, 3));
}

void ClassifyTerrestrial(Body& planet, const Measures& is) {
    Convert(planet, Quantity::MassJupiter, Quantity::MassEarth, EarthMassesPerJupiter);
    Convert(planet, Quantity::RadiusJupiter, Quantity::RadiusEarth, EarthRadiiPerJupiter);
    const std::string_view subtype = TerrestrialType(is);
    planet.Offer(Trait::TerrestrialType, subtype);
    // The mass is asked first and the radius only without it. If neither is known the planet
    // counts as having an atmosphere.
    const bool airless = is.mass ? *is.mass < 0.1 : Below(is.radius, 0.4);
    planet.Offer(Trait::Atmosphere, airless ? "No atmosphere" : "Heavy gases");
    planet.Offer(Trait::Habitability, Habitability(is, subtype == "Earthlike" || subtype == "Water world"));
    if (subtype == "Water world" && Below(is.temperature, 220)) planet.Offer(Trait::Albedo, "Frozen");
}

}  // namespace

void CompleteOrbit(Body& body, std::optional<double> totalMassSol) {
    if (!totalMassSol) return;
    // A known period takes precedence, and the axis is then only offered. Without period and axis
    // nothing changes.
    if (const auto days = body.Get(Quantity::PeriodDays))
        body.Offer(Quantity::AxisAu, RoundToDigits(OrbitOfPeriod(*days, *totalMassSol), 3));
    else if (const auto axis = body.Get(Quantity::AxisAu))
        body.Offer(Quantity::PeriodDays, RoundToDigits(PeriodOfOrbit(*axis, *totalMassSol), 3));
}

void ClassifyPlanet(Body& planet, const Host& host, const Vocabulary& words) {
    CompleteOrbit(planet, host.mass);
    DerivePhysics(planet, host);
    const Measures is{planet.MassEarth(), planet.RadiusEarth(), planet.Get(Quantity::DensityGcm3),
                      planet.Get(Quantity::TemperatureK), Below(planet.Get(Quantity::PeriodDays), LockedBelowDays)};
    planet.Offer(Trait::PlanetType, PlanetType(is));
    // Read back from the planet instead of from PlanetType, so that a type it already had steers
    // the composition and the branch below.
    const std::string type = planet.traits[Trait::PlanetType];
    planet.Offer(Trait::MassClass, MassClass(is, words));
    planet.Offer(Trait::Zone, Zone(is));
    planet.Offer(Trait::Composition, Composition(is, type));
    if (is.closeIn) planet.flags.emplace(Flag::TidalLock, true);

    if (type == "Terrestrial") {
        ClassifyTerrestrial(planet, is);
    } else if (type != "Unknown") {
        planet.Offer(Trait::GiantType, GiantType(is, type == "Gas Giant" ? "Jupiter" : "Neptune"));
        planet.Offer(Trait::Atmosphere, "Hydrogen-rich");
        planet.Offer(Trait::Habitability, "Non-habitable");
    }
}

}  // namespace Zentara::Catalogue
