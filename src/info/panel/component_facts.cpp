/*
 * Turns the record of one body into the ordered rows of its info panel. ComponentFacts makes one
 * FactList and hands it to helpers that append to it in turn, so the order of the calls is the
 * order of the rows. A quantity passed to FactList::Number leaves no row when it equals its
 * unknown marker, which is 0 unless the call names another. The functions after the unnamed
 * namespace need no FactList and can be called on their own.
 */
#include "info/panel/component_facts.h"

#include <cmath>

#include "core/languages/language_state.h"
#include "core/records/body_kinds.h"
#include "engine/base/strings.h"
#include "info/panel/number_text.h"
#include "info/panel/terms.h"

namespace Zentara {
namespace {

namespace OS = OtherString;
using Terms = NomenclatorStore;

void AddKind(FactList& facts, const SystemComponent& c) {
    facts.Add(OS::ComponentName, c.NAME);
    facts.Add(OS::Type, TypeName(c, facts.words));
    // Without a planet type the subtype is left out too, even if the record has one.
    if (c.PLANETTYPE.IsAbsent()) return;
    facts.Add(OS::PlanetType, PlanetTypeName(c));
    if (c.PLANETSUBTYPE.IsAbsent()) return;
    const std::string subtype = Through<Terms::planetSubTypes>(c.PLANETSUBTYPE);
    if (c.PLANETTYPE == "Terrestrial") facts.Add(OS::TerrestrialSubtype, subtype);
    if (IsGiantPlanet(c)) facts.Add(OS::GiantSubtype, subtype);
}

// Picks the unit by size: 4.6 stays in billions of years, 0.5 becomes 500 million years, and
// 0.0005 becomes 500000 years. An unknown age of 0 takes the branch for years, where Number drops
// it because 0 is still 0 after scaling.
void AddAge(FactList& facts, float billionYears) {
    const float millions = billionYears * 1000;
    if (billionYears < 1 && millions > 1) return facts.Number(OS::Age, millions, facts.Unit(OS::MillionYears));
    if (millions < 1) return facts.Number(OS::Age, billionYears * 1e9f, facts.Unit(OS::Years));
    facts.Number(OS::Age, billionYears, facts.Unit(OS::BillionYears));
}

void AddJupiterMass(FactList& facts, float mass) {
    // A mass below 1 with more than three decimals is turned back into Earth masses: 0.01234 is
    // shown as 0.01234 * 317.8, about 3.92. The other masses stay in Jupiters, and only here is
    // UnknownRatio filtered out.
    if (mass >= 1 || IsMeasuredInJupiters(mass))
        return facts.Number(OS::Mass, mass, facts.Unit(OS::JupiterMasses), UnknownRatio);
    facts.Add(OS::Mass, DecimalsText(mass * EarthMassesPerJupiter, 4) + facts.Unit(OS::EarthMasses));
}

void AddSize(FactList& facts, const SystemComponent& c) {
    // For the Sun the marker is 0, so its true ratios of 1 still get their rows.
    const float unknownSolar = UnknownSolarRatio(c);
    facts.Number(OS::Radius, c.RADIUS_SOL, facts.Unit(OS::SolarRadii), unknownSolar);
    facts.Number(OS::Mass, c.MASS_SOL, facts.Unit(OS::SolarMasses), unknownSolar);
    AddAge(facts, c.AGE_BYR);
    facts.Number(OS::Mass, c.MASS_EARTH, facts.Unit(OS::EarthMasses), UnknownRatio);
    // Earth gets fixed absolute values here, and AddPhysics skips volume and gravity for it so
    // that those two rows don't appear twice.
    if (c.NAME == "Earth") {
        facts.Add(OS::Mass, "5.972 * 10²⁴ kg");
        facts.Add(OS::Radius, "6371 km");
        facts.Add(OS::Volume, "1.08321 * 10¹² km³");
        facts.Add(OS::SurfaceGravity, "9.80665 m/s²");
    }
    facts.Number(OS::Radius, c.RADIUS_EARTH, facts.Unit(OS::EarthRadii), UnknownRatio);
    facts.Number(OS::Radius, c.RADIUS_JUPITER, facts.Unit(OS::JupiterRadii), UnknownRatio);
    AddJupiterMass(facts, c.MASS_JUPITER);
}

void AddPhysics(FactList& facts, const SystemComponent& c) {
    facts.Number(OS::Density, c.DENSITY, " g/cm³");
    if (c.NAME != "Earth") {
        facts.Number(OS::Volume, c.VOLUME, facts.Unit(OS::VolumeUnit));
        facts.Number(OS::SurfaceGravity, c.GRAVITY, facts.Unit(OS::GravityUnit));
    }
    facts.Number(OS::MagneticField, c.MAGNETICSTR_GAUSS, facts.Unit(OS::MagneticFieldUnit));
    facts.Number(OS::Circumference, c.CIRC_KM, facts.Unit(OS::CircumferenceUnit));
    facts.Number(OS::Oblateness, c.OBLATENESS);
    for (const PlanetClassRow& row : PlanetClassRows()) {
        if (!(c.*row.field).IsAbsent()) facts.Add(row.label, row.translate(c.*row.field));
    }
    const std::string range = RangeText(c.TEMPERATURE_MIN, c.TEMPERATURE_MAX);
    // The range stands in only when there is no estimate. With an estimate this row is skipped,
    // and without one the next call drops its 0, so these two lines never both add a row.
    if (c.EST_TEMPERATURE == 0 && !range.empty()) facts.Add(OS::Temperature, range + " K");
    facts.Number(OS::Temperature, c.EST_TEMPERATURE, " K");
    facts.Number(OS::BlackBodyTemperature, c.BLACKBODYTEMP_KEV, " KeV");
}

// Names follow the order of the codes. A code that matches no entry is dropped silently, so the
// result can be empty even when codes is not.
std::string PeculiarityList(const std::vector<std::string>& codes) {
    std::vector<std::string> names;
    const std::string& language = LanguageState::language;
    for (const std::string& code : codes) {
        for (const auto& entry : Terms::spectralInfos) {
            if (entry->CODE == code)
                names.push_back(language == "en" ? entry->NAME : entry->TRANSLATION.ValueOr(language, entry->NAME));
        }
    }
    return Join(names, "; ");
}

void AddSpectrum(FactList& facts, const SystemComponent& c) {
    if (!c.BASE1.empty()) {
        facts.Header(OS::PhotometryOrSpectrum);
        // The parts are joined without a separator, so empty ones leave no trace: "G" and "2" with
        // the rest empty give "G2".
        const std::string spectrum = Join({c.BASE1, c.BASE1SPECMIN, c.BASE1SPECSEP, c.BASE1SPECMAX, c.BASESEP, c.BASE2,
                                           c.BASE2SPECMIN, c.BASE2SPECSEP, c.BASE2SPECMAX},
                                          "");
        facts.Add(OS::SpectralType, c.BASE1 == "UKN" ? facts.words[OS::UnknownSpectralClass] : spectrum);
    }
    if (!c.YERKESMIN.IsAbsent()) facts.Add(OS::YerkesClass, c.YERKESMIN + c.YERKESSEP + c.YERKESMAX);
    facts.Number(OS::Luminosity, c.LUMINOSITY_SOL, facts.Unit(OS::SolarLuminosities));
    facts.Number(OS::Luminosity, c.LUMINOSITY_ERG, " erg/s");
    const std::string peculiarities = PeculiarityList(c.SPECTRALPECULIARITIES);
    if (!peculiarities.empty()) facts.Add(OS::Peculiarities, peculiarities);
}

// A star without an orbit of its own shows that of its pair.
void AddOrbit(FactList& facts, const SystemComponent& c, const SystemComponent* massCenter) {
    // The body's own orbit comes first. A substellar body without one gets null and not the mass
    // centre's orbit, which would otherwise read as its own.
    const SystemComponent* o = HasOrbitValues(c) ? &c : IsSubStellar(c) ? nullptr : massCenter;
    // Covers a null massCenter as well as one without orbit values, so no bare header is added for
    // them.
    if (!o || !HasOrbitValues(*o)) return;
    facts.Header(OS::Orbit);
    facts.Number(OS::SemiMajorAxis, o->SMAXIS_AU, " AU");
    facts.Number(OS::SemiMajorAxis, o->SMAXISAVG_AU, " AU");
    const std::string range = RangeText(o->SMAXISMIN_AU, o->SMAXISMAX_AU);
    if (!range.empty()) facts.Add(OS::SemiMajorAxis, range + " AU");
    facts.PeriodAndEccentricity(o->PERIOD_DAYS, o->ECCENTRICITY);
}

}  // namespace

// The list keeps a reference to `words`, which must live until the return; the returned rows hold
// their own text.
std::vector<FactRow> ComponentFacts(const SystemComponent& comp, const SystemComponent* massCenter, float distancePc,
                                    const Vocabulary& words) {
    FactList facts(words);
    AddKind(facts, comp);
    AddSize(facts, comp);
    AddPhysics(facts, comp);
    facts.Catalogues(comp.CATALOGS);
    AddSpectrum(facts, comp);
    facts.Astrometry(comp);
    facts.Parallax(comp.PARALLAX, distancePc);
    facts.Number(OS::BarycentricPeriod, comp.BARYCENTRICPER_S, " s");
    facts.Number(OS::BarycentricRotation, comp.BARYCENTRICROT_HZ, " hz");
    AddOrbit(facts, comp, massCenter);
    return facts.rows;
}

std::string TypeName(const SystemComponent& comp, const Vocabulary& words) {
    if (comp.TYPE == "Planet") return words.planet;
    if (comp.TYPE == "Dwarf planet") return words[OS::DwarfPlanet];
    // The two lookups are chained: what simbadTypes gives is the term that diskTypes is asked for.
    return Through<Terms::diskTypes>(Through<Terms::simbadTypes>(comp.TYPE));
}

std::string PlanetTypeName(const SystemComponent& comp) {
    // The nomenclator is asked for "Rocky" when the record says "Terrestrial"; comparisons
    // elsewhere in the code still use the record's word.
    return Through<Terms::planetTypes>(comp.PLANETTYPE == "Terrestrial" ? "Rocky" : comp.PLANETTYPE);
}

bool HasOrbitValues(const SystemComponent& c) {
    // The period is tested against its own unknown marker, while the other fields use 0.
    return c.SMAXIS_AU != 0 || c.PERIOD_DAYS != UnknownPeriodDays || c.ECCENTRICITY != 0 || c.SMAXISAVG_AU != 0 ||
           c.SMAXISMAX_AU != 0 || c.SMAXISMIN_AU != 0;
}

bool IsMeasuredInJupiters(float jupiterMasses) {
    // 0.052 gives 52, a whole number, so it counts as measured; 0.01234 gives 12.34 and does not.
    const float thousandths = jupiterMasses * 1000;
    return thousandths == std::trunc(thousandths);
}

std::string RangeText(float from, float to) {
    return from != 0 && to != 0 ? GeneralText(from) + "-" + GeneralText(to) : "";
}

const std::vector<PlanetClassRow>& PlanetClassRows() {
    // Built once, on the first call, so the returned reference stays valid. The order here is the
    // order of the rows in the panel, and callers must test a field for absence before they
    // translate it.
    static const std::vector<PlanetClassRow> rows = {
        {OS::ZoneClass, &SystemComponent::ZONECLASS, Through<Terms::zoneClasses>},
        {OS::MassClass, &SystemComponent::MASSCLASS, Through<Terms::planetClasses>},
        {OS::CompositionClass, &SystemComponent::COMPCLASS, Through<Terms::compositionClasses>},
        {OS::AtmosphereClass, &SystemComponent::ATMOCLASS, Through<Terms::atmosphereClasses>},
        {OS::HabitableClass, &SystemComponent::HABCLASS, Through<Terms::habitableClasses>},
    };
    return rows;
}

}  // namespace Zentara
