#include "core/replies/component_reply.h"

namespace Zentara {
namespace {

// These rows are applied in every case: a member that is missing or null still overwrites its
// field, a number with 0. No field stands in two rows, so their order has no effect.
constexpr ReplyMember<SystemComponent> BasicMembers[] = {
    {"", "Name", &SystemComponent::NAME},
    {"", "Type", &SystemComponent::TYPE},
    {"Astrometry", "RAJ2000_h", &SystemComponent::RAJ2000_h},
    {"Astrometry", "RAJ2000_m", &SystemComponent::RAJ2000_m},
    {"Astrometry", "RAJ2000_s", &SystemComponent::RAJ2000_s, NotNegative},
    {"Astrometry", "DEJ2000_d", &SystemComponent::DEJ2000_d},
    {"Astrometry", "DEJ2000_m", &SystemComponent::DEJ2000_m},
    {"Astrometry", "DEJ2000_s", &SystemComponent::DEJ2000_s},
};

// These rows touch a field only when the reply has the member, so the values of
// ComponentWithNothingKnown survive a gap; the same holds for a float that KnownQuantity turns
// down. Where two rows share a field, their order matters: with "TerrestrialType" and "GiantType"
// both present the second stands, but with "GiantType" null the first does.
constexpr ReplyMember<SystemComponent> OptionalMembers[] = {
    {"", "PlanetType", &SystemComponent::PLANETTYPE},
    {"", "TerrestrialType", &SystemComponent::PLANETSUBTYPE},
    {"", "GiantType", &SystemComponent::PLANETSUBTYPE},  // wins over the row above
    {"", "ZoneClass", &SystemComponent::ZONECLASS},
    {"", "MassClass", &SystemComponent::MASSCLASS},
    {"", "CompositionClass", &SystemComponent::COMPCLASS},
    {"", "AtmosphereClass", &SystemComponent::ATMOCLASS},
    {"", "HabitableClass", &SystemComponent::HABCLASS},
    {"", "Albedo", &SystemComponent::ALBEDO},
    {"", "Color", &SystemComponent::COLOR},
    {"", "RingSize", &SystemComponent::RINGSIZE, NotNegative},
    {"", "WaterEmission", &SystemComponent::WATER_EMISSION, NotNegative},
    {"", "Retrograde", &SystemComponent::RETROGRADE},
    {"", "Tail", &SystemComponent::TAIL},
    {"", "TidalLock", &SystemComponent::TIDALLOCK},
    {"", "Pulse", &SystemComponent::PULSE},
    {"OrbitalMechanics", "SMAxis_au", &SystemComponent::SMAXIS_AU, Measured},
    {"OrbitalMechanics", "SMAxisMin_AU", &SystemComponent::SMAXISMIN_AU, Measured},
    {"OrbitalMechanics", "SMAxisMax_AU", &SystemComponent::SMAXISMAX_AU, Measured},
    {"OrbitalMechanics", "SMAxisAvg", &SystemComponent::SMAXISAVG_AU, Measured},
    {"OrbitalMechanics", "Period_days", &SystemComponent::PERIOD_DAYS, Measured},
    {"OrbitalMechanics", "Eccentricity", &SystemComponent::ECCENTRICITY, Eccentricities},
    {"OrbitalMechanics", "Inclination_deg", &SystemComponent::INCLINATION_DEG},
    {"OrbitalMechanics", "Node_deg", &SystemComponent::NODE_DEG},
    {"OrbitalMechanics", "InclinationMin_deg", &SystemComponent::INCLINATIONMIN_DEG},
    {"OrbitalMechanics", "InclinationMax_deg", &SystemComponent::INCLINATIONMAX_DEG},
    {"OrbitalMechanics", "Retrograde", &SystemComponent::ORBIT_RETROGRADE},
    {"Astrometry", "Parallax", &SystemComponent::PARALLAX},
    {"Astrometry", "BarycentricPeriod_s", &SystemComponent::BARYCENTRICPER_S, Measured},
    {"Astrometry", "BarycentricRotation_hz", &SystemComponent::BARYCENTRICROT_HZ, NotNegative},
    {"PhysicalQuantities", "Radius_sol", &SystemComponent::RADIUS_SOL, Measured},
    {"PhysicalQuantities", "Mass_sol", &SystemComponent::MASS_SOL, Measured},
    {"PhysicalQuantities", "Radius_jup", &SystemComponent::RADIUS_JUPITER, Measured},
    {"PhysicalQuantities", "Mass_jup", &SystemComponent::MASS_JUPITER, Measured},
    {"PhysicalQuantities", "Age_byr", &SystemComponent::AGE_BYR, NotNegative},
    {"PhysicalQuantities", "Mass_earth", &SystemComponent::MASS_EARTH, Measured},
    {"PhysicalQuantities", "Radius_earth", &SystemComponent::RADIUS_EARTH, Measured},
    {"PhysicalQuantities", "Density_gcm3", &SystemComponent::DENSITY, NotNegative},
    {"PhysicalQuantities", "Density_earth", &SystemComponent::DENSITY, NotNegative},  // wins over the row above
    {"PhysicalQuantities", "Volume_earth", &SystemComponent::VOLUME, Measured},
    {"PhysicalQuantities", "Gravity_earth", &SystemComponent::GRAVITY, NotNegative},
    {"PhysicalQuantities", "MagneticFieldStrength_gauss", &SystemComponent::MAGNETICSTR_GAUSS, NotNegative},
    {"PhysicalQuantities", "Circumference_km", &SystemComponent::CIRC_KM, Measured},
    {"PhysicalQuantities", "Oblateness", &SystemComponent::OBLATENESS, NotNegative},
    {"Temperature", "TemperatureMin_K", &SystemComponent::TEMPERATURE_MIN, NotNegative},
    {"Temperature", "TemperatureMax_K", &SystemComponent::TEMPERATURE_MAX, NotNegative},
    {"Temperature", "EstimatedTemperature_K", &SystemComponent::EST_TEMPERATURE, NotNegative},
    {"Temperature", "BlackbodyTemperature_KeV", &SystemComponent::BLACKBODYTEMP_KEV, NotNegative},
    {"Photometry", "Base1", &SystemComponent::BASE1},
    {"Photometry", "Base2", &SystemComponent::BASE2},
    {"Photometry", "YerkesMin", &SystemComponent::YERKESMIN},
    {"Photometry", "Base1SpecMin", &SystemComponent::BASE1SPECMIN},
    {"Photometry", "Base2SpecMin", &SystemComponent::BASE2SPECMIN},
    {"Photometry", "YerkesSep", &SystemComponent::YERKESSEP},
    {"Photometry", "Base1SpecSep", &SystemComponent::BASE1SPECSEP},
    {"Photometry", "Base2SpecSep", &SystemComponent::BASE2SPECSEP},
    {"Photometry", "YerkesMax", &SystemComponent::YERKESMAX},
    {"Photometry", "Base1SpecMax", &SystemComponent::BASE1SPECMAX},
    {"Photometry", "Base2SpecMax", &SystemComponent::BASE2SPECMAX},
    {"Photometry", "BaseSep", &SystemComponent::BASESEP},
    {"Photometry", "Luminosity_sol", &SystemComponent::LUMINOSITY_SOL, NotNegative},
    {"Photometry", "Luminosity_erg/s", &SystemComponent::LUMINOSITY_ERG, ShownLuminosity},
};

// The starting point of a component, to be filled before OptionalMembers is applied, or it would
// overwrite what was read. Without "Period_days", for example, PERIOD_DAYS stays 100 and
// IsKnownPeriod returns false.
std::shared_ptr<SystemComponent> ComponentWithNothingKnown() {
    // Designated initializers must keep the order in which SystemComponent declares its fields.
    // CHILDREN is set to Absent, against its default of an empty list, so a component without
    // "Children" differs from one whose array is empty.
    return NewRecord(SystemComponent{
        .BASE1 = "",
        .RADIUS_EARTH = UnknownRatio,
        .RADIUS_JUPITER = UnknownRatio,
        .MASS_EARTH = UnknownRatio,
        .MASS_JUPITER = UnknownRatio,
        .RADIUS_SOL = UnknownRatio,
        .MASS_SOL = UnknownRatio,
        .PERIOD_DAYS = UnknownPeriodDays,
        .CHILDREN = Absent,
    });
}

// A missing array gives an empty list in both layouts.
std::vector<std::string> ReadPeculiarities(const Json& element, ComponentSource source) {
    if (source == ComponentSource::OfflineResource)
        return ReadEach(element["SpectralPeculiarities"], [](const Json& code) { return TextOf(code); });
    return ReadEach(element["Photometry"]["SpectralPeculiarities"],
                    [](const Json& entry) { return TextOf(entry["Code"]); });
}

// The save file cuts a deeper tree short, and gives it back with holes in its lists.
constexpr int DeepestLevel = 29;

// What is read of one tree so far.
struct TreeReading {
    // Decides where peculiarities are looked up and whether catalogue designations are read.
    ComponentSource source;
    // Runs on over all roots and levels of one call, not per root.
    int components = 0;
};

// Reads the siblings of one array and, through them, all that lies below. The lambda holds reading
// by reference, so the count carries on across branches, but level by value, so siblings share one
// depth.
RecordList<SystemComponent> ReadLevel(const Json& components, TreeReading& reading, int level) {
    return ReadEach(components, [&reading, level](const Json& element) {
        // Roots are level 1, so level 29 passes and a component at level 30 throws, which also
        // bounds the recursion. The test runs per element, so an empty "Children" array at level
        // 29 is accepted.
        if (level > DeepestLevel) throw ReplyError("The components are nested too deeply");
        // The count goes up before the comparison: component 1000 passes, and the next makes it
        // 1001 and throws before its record is built.
        if (++reading.components > MostComponents) throw ReplyError("The system has too many components");
        auto component = ComponentWithNothingKnown();
        ReadMembers(element, BasicMembers, WhenAbsent::ReadAsEmpty, *component);
        ReadMembers(element, OptionalMembers, WhenAbsent::KeepField, *component);
        component->SPECTRALPECULIARITIES = ReadPeculiarities(element, reading.source);
        // From the offline resource the field keeps its default, an empty list.
        if (reading.source == ComponentSource::Server) component->CATALOGS = ReadCatalogs(element);
        // A null "Children" counts as missing and leaves CHILDREN absent.
        if (const Json children = element["Children"]; children.IsPresent())
            component->CHILDREN = ReadLevel(children, reading, level + 1);
        return component;
    });
}

}  // namespace

RecordList<SystemComponent> ReadComponents(const Json& components, ComponentSource source) {
    TreeReading reading{source};
    return ReadLevel(components, reading, 1);
}

}  // namespace Zentara
