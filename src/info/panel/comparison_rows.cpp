/*
 * Builds the table that sets one body beside a reference, in rows of left text, label and right
 * text. Rows calls the Add methods in the order of display, and apart from the orbit's heading
 * each row passes through Add, which drops what the compared body lacks and puts a dash where the
 * reference has nothing. Unknown values therefore travel as empty text. AddMeasure chooses the
 * units of radius and mass, and the ReferenceIn methods bring the reference to the same unit, so
 * that both columns can be compared.
 */
#include "info/panel/comparison_rows.h"

#include "core/records/body_kinds.h"
#include "engine/base/strings.h"
#include "info/panel/component_facts.h"
#include "info/panel/number_text.h"
#include "info/panel/terms.h"

namespace Zentara {
namespace {

namespace OS = OtherString;
using Field = float SystemComponent::*;

// A radius or a mass, which a record gives in any of three units.
struct Measure {
    // Indices into the vocabulary, for the row's label and the unit in its brackets.
    int label, earthUnit, jupiterUnit, solarUnit;
    // Pointers to members, which let AddMeasure serve radius and mass with the same code.
    Field inEarths, inJupiters, inSuns;
    // The two factors are rounded reciprocals of each other and must be changed together.
    double earthsPerJupiter, jupitersPerEarth;
    float jupiterInSuns;
};

// The values are matched to the fields of Measure by position, so both must keep the same order.
constexpr Measure RadiusMeasure{OS::Radius,
                                OS::EarthRadii,
                                OS::JupiterRadii,
                                OS::SolarRadii,
                                &SystemComponent::RADIUS_EARTH,
                                &SystemComponent::RADIUS_JUPITER,
                                &SystemComponent::RADIUS_SOL,
                                11.2089,
                                0.0892147,
                                0.10045f};
constexpr Measure MassMeasure{OS::Mass,
                              OS::EarthMasses,
                              OS::JupiterMasses,
                              OS::SolarMasses,
                              &SystemComponent::MASS_EARTH,
                              &SystemComponent::MASS_JUPITER,
                              &SystemComponent::MASS_SOL,
                              EarthMassesPerJupiter,
                              0.003146,
                              0.0009548f};

std::string Known(float value, const std::string& suffix = "") {
    // A 0 in a record means unknown and becomes empty text, which Add reads as a missing value.
    return value != 0 ? GeneralText(value) + suffix : "";
}

std::string WithSuffix(const std::string& text, const std::string& suffix) {
    // Empty text stays empty, as a unit on its own would look like a value to Add.
    return text.empty() ? "" : text + suffix;
}

// Writes the rows of one comparison.
class Comparison {
public:
    Comparison(const SystemComponent& comp, const SystemComponent& reference, bool withJupiter, const Vocabulary& words)
        : c(comp), r(reference), withJupiter_(withJupiter), words_(words) {}

    std::vector<ComparisonRow> Rows() {
        AddKind();
        if (!IsSun()) Number(OS::Age, &SystemComponent::AGE_BYR, " " + words_[OS::BillionYears]);
        AddMeasure(RadiusMeasure);
        AddMeasure(MassMeasure);
        AddPhysics();
        if (!IsSun()) Add(c.BASE1, words_[OS::SpectralType], r.BASE1);
        if (!IsSun()) Add(c.YERKESMIN, words_[OS::YerkesClass], r.YERKESMIN);
        AddOrbit();
        return rows_;
    }

private:
    bool IsSun() const { return c.NAME == "Sun"; }

    // No row for what the compared body lacks.
    void Add(const std::string& left, const std::string& label, const std::string& right) {
        if (!left.empty()) rows_.push_back({left, label, right.empty() ? "–" : right});
    }
    void Number(int label, Field field, const std::string& suffix = "") {
        Add(Known(c.*field, suffix), words_[label], Known(r.*field, suffix));
    }

    void AddKind() {
        const bool planet = IsSun() || c.TYPE == "Planet" || c.TYPE == "Dwarf planet";
        // The Sun, planets and dwarf planets get this row in any case; other bodies get it when
        // the types differ, so two bodies of one such type have none.
        if (planet || c.TYPE != r.TYPE) Add(TypeName(c, words_), words_[OS::Type], TypeName(r, words_));
        if (c.PLANETTYPE.IsAbsent()) return;
        Add(PlanetTypeName(c), words_[OS::PlanetType], PlanetTypeName(r));
        const auto subtype = Through<NomenclatorStore::planetSubTypes>;
        Add(subtype(c.PLANETSUBTYPE), words_[OS::Subtype], subtype(r.PLANETSUBTYPE));
    }

    // The 1 in a record is a placeholder, except in the unit that is named after the body.
    std::string ReferenceInEarths(const Measure& m) const {
        // Jupiter's own value is converted: a radius of 1 gives 1 x 11.2089 Earth radii.
        if (r.NAME == "Jupiter") return ProductText(r.*m.inJupiters, m.earthsPerJupiter);
        return r.NAME == "Earth" || r.*m.inEarths != UnknownRatio ? GeneralText(r.*m.inEarths) : "";
    }
    std::string ReferenceInJupiters(const Measure& m) const {
        // The opposite way, an Earth radius of 1 gives 0.0892147 Jupiter radii.
        if (r.NAME == "Earth") return ProductText(r.*m.inEarths, m.jupitersPerEarth);
        // Derived from the one solar factor: 1 / 0.10045 is about 9.955 Jupiter radii, and 1 /
        // 0.0009548 about 1047 Jupiter masses.
        if (r.NAME == "Sun") return GeneralText(1 / m.jupiterInSuns);
        return r.NAME == "Jupiter" || r.*m.inJupiters != UnknownRatio ? GeneralText(r.*m.inJupiters) : "";
    }
    std::string ReferenceInSuns(const Measure& m) const {
        if (r.NAME == "Jupiter") return GeneralText(m.jupiterInSuns);
        return r.NAME == "Sun" || r.*m.inSuns != UnknownRatio ? GeneralText(r.*m.inSuns) : "";
    }

    void AddMeasure(const Measure& m) {
        const auto label = [&](int unit) { return words_[m.label] + "(" + words_[unit] + ")"; };
        // Each of these helpers ties a unit's label to the matching conversion of the reference,
        // so the two columns cannot end up in different units.
        const auto inEarths = [&](const std::string& left) { Add(left, label(m.earthUnit), ReferenceInEarths(m)); };
        const auto inJupiters = [&](const std::string& left) {
            Add(left, label(m.jupiterUnit), ReferenceInJupiters(m));
        };
        const float earths = c.*m.inEarths, jupiters = c.*m.inJupiters;

        if (c.NAME == "Jupiter") {
            // Shown even when it equals the placeholder, since for Jupiter that 1 is a real value.
            inJupiters(GeneralText(jupiters));
        } else if (!IsSun() && (earths != UnknownRatio || c.NAME == "Earth")) {
            // Beside Jupiter, a radius of 2 Earths is written as 2 x 0.0892147 = 0.1784294 Jupiter
            // radii; otherwise it stays 2 Earth radii.
            withJupiter_ ? inJupiters(ProductText(earths, m.jupitersPerEarth)) : inEarths(GeneralText(earths));
        }
        // Jupiter is left out because it already has its row from above.
        if (jupiters != UnknownRatio && c.NAME != "Jupiter") {
            // A mass goes over to Earth masses when IsMeasuredInJupiters rejects it and the table
            // is not in Jupiters. A radius is never converted here.
            const bool converted = m.label == OS::Mass && !withJupiter_ && !IsMeasuredInJupiters(jupiters);
            converted ? inEarths(DecimalsText(jupiters * m.earthsPerJupiter, 4)) : inJupiters(GeneralText(jupiters));
        }
        // The Sun is named because its own value in solar units may equal the placeholder and
        // would be dropped.
        if (IsSun() || c.*m.inSuns != UnknownRatio)
            Add(GeneralText(c.*m.inSuns), label(m.solarUnit), ReferenceInSuns(m));
    }

    void AddPhysics() {
        Number(OS::Density, &SystemComponent::DENSITY, " g/cm³");
        Number(OS::Volume, &SystemComponent::VOLUME);
        Number(OS::SurfaceGravity, &SystemComponent::GRAVITY);
        // One table supplies field, label and translation, so a further class needs no code here.
        for (const PlanetClassRow& row : PlanetClassRows()) {
            Add(row.translate(c.*row.field), words_[row.label], row.translate(r.*row.field));
        }
        // A single estimate takes precedence over the range from minimum to maximum.
        const std::string temperature =
            c.EST_TEMPERATURE != 0 ? GeneralText(c.EST_TEMPERATURE) : RangeText(c.TEMPERATURE_MIN, c.TEMPERATURE_MAX);
        Add(WithSuffix(temperature, " K"), words_[OS::Temperature], Known(r.EST_TEMPERATURE, " K"));
    }

    void AddOrbit() {
        const std::string type = ToLower(c.TYPE);
        // "Planet" must match exactly, so a "Dwarf planet" gets no orbit, while disks and
        // asteroids are found in any case and anywhere in the type.
        if (!(c.TYPE == "Planet" || Contains(type, "disk") || Contains(type, "asteroid")) || !HasOrbitValues(c)) return;
        // A heading with a label alone. It is pushed directly, because Add would drop a row whose
        // left text is empty.
        rows_.push_back({.label = words_[OS::Orbit]});
        const std::string& axis = words_[OS::SemiMajorAxis];
        Number(OS::SemiMajorAxis, &SystemComponent::SMAXIS_AU, " AU");
        // The reference's exact axis is preferred to its average. A compared body that has an
        // exact axis, an average and a range gets three rows under the same label.
        Add(Known(c.SMAXISAVG_AU, " AU"), axis, Known(r.SMAXIS_AU != 0 ? r.SMAXIS_AU : r.SMAXISAVG_AU, " AU"));
        const auto range = [](const SystemComponent& b) {
            return WithSuffix(RangeText(b.SMAXISMIN_AU, b.SMAXISMAX_AU), " AU");
        };
        Add(range(c), axis, range(r));
        const auto period = [this](const SystemComponent& b) {
            return IsKnownPeriod(b.PERIOD_DAYS) ? FixedPointText(b.PERIOD_DAYS) + " " + words_[OS::Days] : "";
        };
        Add(period(c), words_[OS::Period], period(r));
        Add(Known(c.ECCENTRICITY), words_[OS::Eccentricity], r.ECCENTRICITY != 0 ? FixedPointText(r.ECCENTRICITY) : "");
    }

    // References, not copies: both bodies and the vocabulary must outlive this object.
    const SystemComponent &c, &r;
    bool withJupiter_;
    const Vocabulary& words_;
    std::vector<ComparisonRow> rows_;
};

}  // namespace

std::vector<ComparisonRow> ComparisonRows(const SystemComponent& comp, const SystemComponent& r, bool withJupiter,
                                          const Vocabulary& words) {
    // The temporary lives until the end of this statement, and Rows returns the rows by value, so
    // the result does not depend on it.
    return Comparison(comp, r, withJupiter, words).Rows();
}

}  // namespace Zentara
