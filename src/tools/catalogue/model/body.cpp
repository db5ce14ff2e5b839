/*
 * Maps the facts of the hand-written tables onto a body and gives its mass and radius in Earth
 * units. Three field tables tie quantities, traits and flags to their fact names and their places
 * in a reply; ApplyFact searches these first, then tries aliases, sky position and facts in other
 * units. ApplyFact overwrites a stored quantity, trait or flag, while Offer only fills gaps, so
 * the order of the calls decides which source wins.
 */
#include "tools/catalogue/model/body.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Zentara::Catalogue {
namespace {

constexpr const char* Physical = "PhysicalQuantities";
constexpr const char* Orbit = "OrbitalMechanics";
constexpr double EarthRadiusKm = 6371;
constexpr double KmPerAu = 149597870.7;

// First words that Designate splits off as a catalogue code; a name that starts otherwise is filed
// whole under "NAME".
constexpr std::string_view CatalogueCodes[] = {"HD",    "HIP",  "HR",  "GJ",   "PSR", "WDS",
                                               "2MASS", "WISE", "KIC", "EPIC", "TYC", "TIC"};

// Returns the first match, so a fact name must be unique within its table. The pointer leads into
// a static table and stays valid; null sends ApplyFact on to the next kind of fact.
template <class Key>
const Field<Key>* FindField(const std::vector<Field<Key>>& fields, std::string_view fact) {
    for (const auto& field : fields)
        if (field.fact == fact) return &field;
    return nullptr;
}

// Right ascension and declination come as separate facts in either order, so each keeps the other
// half already stored, or 0 if there is none. Right ascension is written in hours and stored in
// degrees: "6:45" is 6.75 hours, and times 15 that is 101.25. False means that the key is none of
// these and the body is unchanged.
bool ApplyPlaceFact(Body& body, std::string_view key, std::string_view value) {
    if (key == "ra")
        body.direction = {ParseSexagesimal(value) * 15, body.direction.value_or(SkyPoint{}).dec};
    else if (key == "dec")
        body.direction = {body.direction.value_or(SkyPoint{}).ra, ParseSexagesimal(value)};
    else if (key == "distance")
        body.distancePc = ReadNumber(value);
    else if (key == "constellation")
        body.constellation = value;
    else
        return false;
    return true;
}

// Rounding drops digits that come only from the conversion: radius_km=3390 gives 3390 / 6371 =
// 0.53210, stored as 0.532. The result shares its slot with the direct fact, here radius_earth, so
// the one applied last stays.
bool ApplyConvertedFact(Body& body, std::string_view key, std::string_view value) {
    if (key == "period_yr")
        body.quantities[Quantity::PeriodDays] = RoundToDigits(ReadNumber(value) * DaysPerYear, 4);
    else if (key == "radius_km")
        body.quantities[Quantity::RadiusEarth] = RoundToDigits(ReadNumber(value) / EarthRadiusKm, 3);
    else if (key == "a_km")
        body.quantities[Quantity::AxisAu] = RoundToDigits(ReadNumber(value) / KmPerAu, 4);
    else
        return false;
    return true;
}

}  // namespace

const std::vector<Field<Quantity>>& QuantityFields() {
    // Built once, at the first call; later calls hand out the same table.
    static const std::vector<Field<Quantity>> fields{
        {Quantity::MassSol, "mass", Physical, "Mass_sol"},
        {Quantity::RadiusSol, "radius", Physical, "Radius_sol"},
        {Quantity::MassJupiter, "mass_jup", Physical, "Mass_jup"},
        {Quantity::RadiusJupiter, "radius_jup", Physical, "Radius_jup"},
        {Quantity::MassEarth, "mass_earth", Physical, "Mass_earth"},
        {Quantity::RadiusEarth, "radius_earth", Physical, "Radius_earth"},
        {Quantity::AgeGyr, "age", Physical, "Age_byr"},
        {Quantity::DensityGcm3, "density", Physical, "Density_gcm3"},
        {Quantity::VolumeEarth, "volume", Physical, "Volume_earth"},
        {Quantity::GravityEarth, "gravity", Physical, "Gravity_earth"},
        {Quantity::FieldGauss, "field", Physical, "MagneticFieldStrength_gauss"},
        {Quantity::CircumferenceKm, "circumference", Physical, "Circumference_km"},
        {Quantity::Oblateness, "oblateness", Physical, "Oblateness"},
        {Quantity::TemperatureK, "temperature", "Temperature", "EstimatedTemperature_K"},
        {Quantity::TemperatureMinK, "temperature_min", "Temperature", "TemperatureMin_K"},
        {Quantity::TemperatureMaxK, "temperature_max", "Temperature", "TemperatureMax_K"},
        {Quantity::LuminositySol, "luminosity", "Photometry", "Luminosity_sol"},
        {Quantity::ParallaxMas, "parallax", "Astrometry", "Parallax"},
        {Quantity::SpinPeriodS, "spin_period", "Astrometry", "BarycentricPeriod_s"},
        {Quantity::SpinHz, "spin_rate", "Astrometry", "BarycentricRotation_hz"},
        {Quantity::AxisAu, "a", Orbit, "SMAxis_au"},
        {Quantity::InnerAu, "inner", Orbit, "SMAxisMin_AU"},
        {Quantity::OuterAu, "outer", Orbit, "SMAxisMax_AU"},
        {Quantity::MeanAu, "mean", Orbit, "SMAxisAvg"},
        {Quantity::PeriodDays, "period", Orbit, "Period_days"},
        {Quantity::Eccentricity, "e", Orbit, "Eccentricity"},
        {Quantity::InclinationDeg, "i", Orbit, "Inclination_deg"},
        {Quantity::NodeDeg, "node", Orbit, "Node_deg"},
    };
    return fields;
}

const std::vector<Field<Trait>>& TraitFields() {
    static const std::vector<Field<Trait>> fields{
        {Trait::PlanetType, "planet", nullptr, "PlanetType"},
        {Trait::GiantType, "giant", nullptr, "GiantType"},
        {Trait::TerrestrialType, "terrestrial", nullptr, "TerrestrialType"},
        {Trait::Zone, "zone", nullptr, "ZoneClass"},
        {Trait::MassClass, "mass_class", nullptr, "MassClass"},
        {Trait::Composition, "composition", nullptr, "CompositionClass"},
        {Trait::Atmosphere, "atmosphere", nullptr, "AtmosphereClass"},
        {Trait::Habitability, "habitability", nullptr, "HabitableClass"},
        {Trait::Albedo, "albedo", nullptr, "Albedo"},
        {Trait::Colour, "colour", nullptr, "Color"},
        {Trait::Pulse, "pulse", nullptr, "Pulse"},
    };
    return fields;
}

const std::vector<Field<Flag>>& FlagFields() {
    // Two flags share the member "Retrograde" and differ only in their group, so a member name
    // alone does not identify a flag.
    static const std::vector<Field<Flag>> fields{
        {Flag::RetrogradeSpin, "retrograde_spin", nullptr, "Retrograde"},
        {Flag::RetrogradeOrbit, "retrograde_orbit", Orbit, "Retrograde"},
        {Flag::Tail, "tail", nullptr, "Tail"},
        {Flag::TidalLock, "locked", nullptr, "TidalLock"},
        {Flag::Xray, "xray", nullptr, nullptr},  // shows only in the system's summary
    };
    return fields;
}

std::optional<double> Body::Get(Quantity quantity) const {
    const auto found = quantities.find(quantity);
    return found == quantities.end() ? std::nullopt : std::optional(found->second);
}

// emplace does nothing when the key exists, so the best source must be offered first. An absent
// value leaves the slot free for a later offer.
void Body::Offer(Quantity quantity, std::optional<double> value) {
    if (value) quantities.emplace(quantity, *value);
}

// An empty text counts as no value and cannot block a later one.
void Body::Offer(Trait trait, std::string_view value) {
    if (!value.empty()) traits.emplace(trait, value);
}

// Compares whole names, so a repeat is dropped however the first was split. "HD 48915" is stored
// as "HD" and "48915"; "Dog Star" begins with no known code and is stored whole.
void Body::Designate(std::string_view whole) {
    const auto same = [&](const Designation& known) { return known.Whole() == whole; };
    if (whole.empty() || std::any_of(designations.begin(), designations.end(), same)) return;
    const std::string_view code = whole.substr(0, whole.find(' '));
    // Without a blank the code equals the whole text, so a bare "HD" becomes a "NAME" and the
    // substr below cannot start past the end.
    if (code != whole &&
        std::find(std::begin(CatalogueCodes), std::end(CatalogueCodes), code) != std::end(CatalogueCodes))
        designations.push_back({std::string(code), std::string(whole.substr(code.size() + 1))});
    else
        designations.push_back({"NAME", std::string(whole)});
}

// Splits at the first equals sign, so the value may contain others. A flag becomes true only for
// exactly "yes"; other values store false. The last two helpers are tried in turn and change the
// body only if they know the key, so an unknown fact ends in an error instead of being lost.
void Body::ApplyFact(std::string_view fact) {
    const auto equals = fact.find('=');
    if (equals == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" has no value", fact));
    const std::string_view key = fact.substr(0, equals);
    const std::string_view value = fact.substr(equals + 1);
    if (const auto* quantity = FindField(QuantityFields(), key))
        quantities[quantity->key] = ReadNumber(value);
    else if (const auto* trait = FindField(TraitFields(), key))
        traits[trait->key] = value;
    else if (const auto* flag = FindField(FlagFields(), key))
        flags[flag->key] = value == "yes";
    else if (key == "aka")
        Designate(value);
    else if (!ApplyPlaceFact(*this, key, value) && !ApplyConvertedFact(*this, key, value))
        throw std::runtime_error(fmt::format("unknown fact \"{}\"", key));
}

bool Body::IsSubStellar() const {
    // The same words by which the app tells them from stars.
    const std::string lower = ToLower(type);
    return Contains(lower, "planet") || Contains(lower, "disk") || Contains(lower, "asteroid");
}

// When several units are stored, the solar figure wins, then Jupiter's, then Earth's. A mass of 2
// Jupiters alone gives 2 * 317.8 = 635.6; with none of the three the result is empty.
std::optional<double> Body::MassEarth() const {
    if (const auto sun = Get(Quantity::MassSol)) return *sun * EarthMassesPerSun;
    if (const auto jupiter = Get(Quantity::MassJupiter)) return *jupiter * EarthMassesPerJupiter;
    return Get(Quantity::MassEarth);
}

// Same preference as for the mass; 2 Jupiter radii give 22.418.
std::optional<double> Body::RadiusEarth() const {
    if (const auto sun = Get(Quantity::RadiusSol)) return *sun * EarthRadiiPerSun;
    if (const auto jupiter = Get(Quantity::RadiusJupiter)) return *jupiter * EarthRadiiPerJupiter;
    return Get(Quantity::RadiusEarth);
}

}  // namespace Zentara::Catalogue
