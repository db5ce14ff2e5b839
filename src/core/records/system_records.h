#pragma once

#include <array>
#include <string_view>

#include "core/records/prelude.h"

namespace Zentara {

// The keys of a SYSTEMSUMMARY and of an SPTYPES, in the order in which they stand there.
inline constexpr std::array<std::string_view, 9> ComponentKinds = {
    "Star", "VariableStar", "EnvelopedStar", "BlackHole", "NeutronStar", "Magnetar", "Planet", "Disk", "Xray"};
inline constexpr std::array<std::string_view, 16> SpectralTypeKeys = {
    "UKN", "C", "M", "B", "D", "W", "O", "F", "A", "MS/SC", "G", "L/T/Y", "S", "LBV", "OB", "K"};

// What a component holds in place of a value that the catalogue does not give.
inline constexpr float UnknownRatio = 1;
inline constexpr float UnknownPeriodDays = 100;

// A system holds 0 for a period that the catalogue does not give, a component 100 days.
inline bool IsKnownPeriod(float periodDays) {
    return periodDays != 0 && periodDays != UnknownPeriodDays;
}

// One catalogue designation.
struct CatalogInfo {
    NullableString CAT;  // "NAME" marks a proper name
    NullableString DESIGNATION;

    CatalogInfo() = default;
    CatalogInfo(NullableString cat, NullableString designation);
};

// One star, planet, moon, belt, disk or "Mass Center" of a system, with all that orbits it.
// Where the catalogue gives none, the masses and radii arrive as 1 and the period as 100.
struct SystemComponent {
    NullableString NAME;
    NullableString TYPE;
    NullableString PLANETTYPE;
    NullableString PLANETSUBTYPE;
    NullableString BASE1;  // spectral class code, "UKN" when unclassified
    NullableString BASE1SPECMIN;
    NullableString BASE1SPECSEP;
    NullableString BASE1SPECMAX;
    NullableString BASESEP;  // between the first and the second spectrum
    NullableString BASE2;
    NullableString BASE2SPECSEP;
    NullableString BASE2SPECMIN;
    NullableString BASE2SPECMAX;
    NullableString YERKESMIN;  // luminosity class
    NullableString YERKESSEP;
    NullableString YERKESMAX;
    NullableString ZONECLASS;
    NullableString MASSCLASS;
    NullableString COMPCLASS;
    NullableString ATMOCLASS;
    NullableString HABCLASS;
    NullableString ALBEDO;  // a surface word such as "Frozen"
    NullableString COLOR;   // a colour word such as "Dark red"
    NullableString PULSE;   // absent when the star does not vary
    float WATER_EMISSION = 0;
    float RINGSIZE = 0;  // 0 means no ring
    float RADIUS_EARTH = 0;
    float RADIUS_JUPITER = 0;
    float MASS_EARTH = 0;
    float MASS_JUPITER = 0;
    float RADIUS_SOL = 0;
    float MASS_SOL = 0;
    float RAJ2000_s = 0;
    float DEJ2000_s = 0;
    float PARALLAX = 0;
    float TEMPERATURE_MIN = 0;  // kelvin
    float TEMPERATURE_MAX = 0;  // kelvin
    float EST_TEMPERATURE = 0;  // kelvin
    float LUMINOSITY_SOL = 0;
    float AGE_BYR = 0;
    float GRAVITY = 0;  // relative to Earth
    float DENSITY = 0;  // g/cm³, or relative to Earth where the catalogue has that
    float VOLUME = 0;   // relative to Earth
    float SMAXIS_AU = 0;
    float PERIOD_DAYS = 0;
    float ECCENTRICITY = 0;
    float INCLINATION_DEG = 0;
    float NODE_DEG = 0;
    float SMAXISMIN_AU = 0;  // of a belt or disk
    float SMAXISAVG_AU = 0;
    float SMAXISMAX_AU = 0;
    float INCLINATIONMIN_DEG = 0;
    float INCLINATIONMAX_DEG = 0;
    float BARYCENTRICROT_HZ = 0;
    float BARYCENTRICPER_S = 0;
    float MAGNETICSTR_GAUSS = 0;
    float CIRC_KM = 0;
    float LUMINOSITY_ERG = 0;  // per second, the one quantity that may reach the float range
    float BLACKBODYTEMP_KEV = 0;
    float OBLATENESS = 0;
    float PARENT_SMAXIS_AU = 0;  // the orbit radius that the system builder used
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    bool TIDALLOCK = false;
    bool TAIL = false;
    bool RETROGRADE = false;  // of the rotation
    bool ORBIT_RETROGRADE = false;
    NullableList<std::string> SPECTRALPECULIARITIES;
    NullableRecords<CatalogInfo> CATALOGS = NullableRecords<CatalogInfo>::Empty();
    NullableRecords<SystemComponent> CHILDREN = NullableRecords<SystemComponent>::Empty();
};

// One star system or catalogue object as the info panel shows it.
struct ObjectInfo {
    NullableString NAME;
    NullableString TYPE;  // absent for a star system
    NullableString SYSTEMTYPE;
    NullableString CONSTELLATION;
    NullableString MASS_SOL;      // display text
    NullableString GALAXY_TYPE;   // translated display text
    NullableString GALAXY_CLASS;  // morphology code
    int SECTORX = 0;
    int SECTORY = 0;
    int SECTORZ = 0;
    int DIAMETER = 0;  // parsecs
    int NOSTARS_BIL = 0;
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    float DISTANCE_PC = 0;
    float RADIUS_PC = 0;
    float SMAXIS_AU = 0;
    float PERIOD_DAYS = 0;
    float ECCENTRICITY = 0;
    float INCLINATION_DEG = 0;
    float X = 0;  // parsecs, like Y and Z
    float Y = 0;
    float Z = 0;
    float RAJ2000_s = 0;
    float DEJ2000_s = 0;
    float PARALLAX = 0;  // 0 means none, here and in the next three
    float ABSOLUTE_MAG = 0;
    float APPARENT_MAG = 0;
    float REDSHIFT = 0;
    NullableRecords<CatalogInfo> CATALOGS = NullableRecords<CatalogInfo>::Empty();
    NullableRecords<SystemComponent> COMPONENT =
        NullableRecords<SystemComponent>::Empty();  // the roots of the component trees
    CountMap SYSTEMSUMMARY = CountMap::Empty();     // by ComponentKinds
    CountMap SPTYPES = CountMap::Empty();           // by SpectralTypeKeys
};

// One star system in the list of a sector.
struct Systems {
    float X = 0;  // parsecs, like Y and Z
    float Y = 0;
    float Z = 0;
    float DISTANCE_PC = 0;
    NullableString NAME;
    NullableString SYSTEMTYPE;
    CountMap SYSTEMSUMMARY = CountMap::Empty();
    CountMap SPTYPES = CountMap::Empty();

    Systems() = default;
    Systems(float x, float y, float z, float distance, NullableString name, CountMap syssummary, CountMap sptypes,
            NullableString systemtype);
};

// One hit of the catalogue search.
struct SearchResults {
    NullableString NAME;  // of the object that matched
    NullableString SYSTEMNAME;
    float DISTANCE_PC = 0;
    int SECX = 0;
    int SECY = 0;
    int SECZ = 0;
    CountMap SYSTEMSUMMARY = CountMap::Empty();
    NullableList<std::string> SPTYPES = NullableList<std::string>::Empty();  // the keys present, without counts

    SearchResults() = default;
    SearchResults(NullableString name, NullableString systemName, float distance_pc, int secx, int secy, int secz,
                  CountMap systemSummary, NullableList<std::string> spTypes);
};

}  // namespace Zentara
