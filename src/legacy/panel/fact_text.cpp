/*
 * Turns the records of systems, components and structures into plain text, with labels and units
 * looked up in the scene's string table. Each public function fills one FactText from top to
 * bottom, so the order of its calls is the order of the lines. Values that are empty or 0 are
 * mostly left out, and a header is written only after a check that its block has something to
 * hold. Nothing is kept between calls.
 */
#include "legacy/panel/fact_text.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "info/panel/component_facts.h"
#include "info/panel/number_text.h"
#include "legacy/legacy_strings.h"

namespace Zentara {
namespace {

namespace LS = LegacyString;

// Gathers lines whose labels and units are entries of the table.
struct FactText {
    // Held by reference, so the table must outlive this object. Entries are read with at(), so a
    // table that is too short throws std::out_of_range instead of yielding a wrong label.
    const LegacyWords& words;
    std::string text;

    // The two line breaks leave a blank line above each block. No break follows the label, since
    // Line brings its own and the one-line blocks go on with ": ".
    void Header(int label) { text += "\n\n" + words.at(label); }
    void Line(int label, const std::string& value) { text += "\n" + words.at(label) + ": " + value; }
    // No line for an empty text or for 0.
    void Given(int label, const std::string& value, const std::string& suffix = "") {
        // The suffix goes with the value: an empty value drops both, so no unit is left standing
        // alone.
        if (!value.empty()) Line(label, value + suffix);
    }
    void Number(int label, float value, const std::string& suffix = "") {
        if (value != 0) Line(label, GeneralText(value) + suffix);
    }
    // Brings its own leading space, because Given and Number join value and suffix directly.
    std::string Unit(int entry) const { return " " + words.at(entry); }

    template <class Record>
    void Astrometry(const Record& r) {
        if (r.RAJ2000_h == 0) return;
        Header(LS::Astrometry);
        // Hours and minutes are padded to two digits, the seconds are not: 5, 3 and 7.5 give "05h
        // 03m 7.5s ".
        Line(LS::RightAscension, fmt::format("{:02}h {:02}m {}s ", r.RAJ2000_h, r.RAJ2000_m, GeneralText(r.RAJ2000_s)));
        Line(LS::Declination, fmt::format("{:02}d {:02}m {}s ", r.DEJ2000_d, r.DEJ2000_m, GeneralText(r.DEJ2000_s)));
        Number(LS::Parallax, r.PARALLAX);
    }

    void Catalogues(const RecordList<CatalogInfo>& designations) {
        if (designations.empty()) return;
        Header(LS::Catalogues);
        text += ": ";
        // The marker "NAME" is cut from the catalogue code, so such an entry shows only its
        // designation after a space. Each entry ends in "; ", the last one too.
        for (const auto& entry : designations)
            text += ReplaceAll(entry->CAT, "NAME", "") + " " + entry->DESIGNATION + "; ";
    }
};

std::string Spectrum(const std::string& base, const std::string& min, const std::string& separator,
                     const std::string& max) {
    // The separator decides whether there is a range: "G", "2", "-", "5" give "G2-5", while an
    // empty separator gives "G2" and ignores the maximum.
    return separator.empty() ? base + min : base + min + separator + max;
}

// Empty for a pair of which either half lacks its subclass.
std::string SpectralTypeText(const SystemComponent& c) {
    const std::string first = Spectrum(c.BASE1, c.BASE1SPECMIN, c.BASE1SPECSEP, c.BASE1SPECMAX);
    if (c.BASE2.empty()) return first;
    const std::string second = Spectrum(c.BASE2, c.BASE2SPECMIN, c.BASE2SPECSEP, c.BASE2SPECMAX);
    // A half that equals its bare base has no subclass. "G2" and "K0" give "G2-K0", but "G2" and a
    // bare "K" give an empty text, for which Given writes no line.
    return first == c.BASE1 || second == c.BASE2 ? "" : first + "-" + second;
}

void AddSpectrum(FactText& facts, const SystemComponent& c) {
    if (c.YERKESMIN.empty() && c.BASE1.empty()) return;
    facts.Header(LS::Spectrum);
    if (!c.BASE1.empty()) facts.Given(LS::SpectralType, SpectralTypeText(c));
    // The range end is passed as a suffix, so "IV", "-" and "V" read "IV-V", and an empty
    // YERKESMIN drops the whole line.
    facts.Given(LS::YerkesClass, c.YERKESMIN, c.YERKESSEP.empty() ? "" : c.YERKESSEP + c.YERKESMAX);
    facts.Number(LS::Luminosity, c.LUMINOSITY_SOL, " Lsol");
}

void AddTemperature(FactText& facts, const SystemComponent& c) {
    if (c.EST_TEMPERATURE == 0 && c.TEMPERATURE_MIN == 0) return;
    facts.Header(LS::Temperature);
    facts.text += ": ";
    if (c.EST_TEMPERATURE != 0) facts.text += GeneralText(c.EST_TEMPERATURE) + " K";
    if (c.TEMPERATURE_MIN == 0) return;
    // A maximum of 0 means a single value: 4000 and 0 give "4000 K", 4000 and 6000 give "4000-6000
    // K".
    facts.text +=
        GeneralText(c.TEMPERATURE_MIN) + (c.TEMPERATURE_MAX != 0 ? "-" + GeneralText(c.TEMPERATURE_MAX) : "") + " K";
}

void AddKind(FactText& facts, const GalacticObject& s, const RecordList<GalaxyType>& galaxyTypes,
             const std::string& language) {
    const bool english = language == "en";
    if (english) facts.Line(LS::Type, s.TYPE);
    for (const auto& type : galaxyTypes) {
        // An empty code is skipped first, or it would match a table entry whose own code is empty.
        if (s.GALAXYTYPE.empty() || type->CODE != s.GALAXYTYPE) continue;
        // Outside English the name comes from the type's translation, and falls back on NAME if
        // the language has none.
        facts.Line(LS::GalaxyType, english ? s.TYPE : type->TRANSLATION.ValueOr(language, type->NAME));
    }
}

}  // namespace

std::string SystemFactText(const ObjectInfo& system, const LegacyWords& words) {
    FactText facts{words};
    // Distance and system type are written even when 0 or empty. Only the constellation may be
    // missing.
    facts.Line(LS::Distance, GeneralText(system.DISTANCE_PC) + facts.Unit(LS::Parsecs));
    facts.Line(LS::SystemType, system.SYSTEMTYPE);
    facts.Given(LS::Constellation, system.CONSTELLATION);
    return facts.text + "\n";
}

std::string ComponentFactText(const SystemComponent& body, const LegacyWords& words) {
    // The text starts with the type instead of a line break, so a component's facts begin on their
    // first line.
    FactText facts{words, words.at(LS::Type) + ": " + body.TYPE};
    // The placeholder for an unknown ratio becomes 0, which Number leaves out and which also keeps
    // the Physical header from standing over nothing.
    const auto known = [&body](float ratio) { return ratio == UnknownSolarRatio(body) ? 0 : ratio; };
    const float mass = known(body.MASS_SOL), radius = known(body.RADIUS_SOL);
    if (mass != 0 || radius != 0) facts.Header(LS::Physical);
    facts.Number(LS::Mass, mass, facts.Unit(LS::SolarMasses));
    facts.Number(LS::Radius, radius, facts.Unit(LS::SolarRadii));
    facts.Astrometry(body);
    AddSpectrum(facts, body);
    AddTemperature(facts, body);
    facts.Catalogues(body.CATALOGS);
    return facts.text;
}

std::string StructureFactText(const GalacticObject& s, const RecordList<GalaxyType>& galaxyTypes,
                              const std::string& language, const LegacyWords& words) {
    FactText facts{words};
    AddKind(facts, s, galaxyTypes, language);
    facts.Given(LS::Constellation, s.CONSTELLATION);
    facts.Number(LS::Distance, s.DISTANCE_PC, facts.Unit(LS::Parsecs));
    facts.Number(LS::Radius, s.RADIUS_PC, facts.Unit(LS::Parsecs));
    // The condition must name the same fields as the three lines below it. A field added to only
    // one of the two places would lose its header or leave one without lines.
    if (s.DIAMETER != 0 || !s.MASS_SOL.empty() || s.NO_STARS_BIL != 0) facts.Header(LS::Physical);
    facts.Number(LS::Diameter, s.DIAMETER, facts.Unit(LS::DiameterUnit));
    facts.Given(LS::Mass, s.MASS_SOL, facts.Unit(LS::SolarMasses));
    facts.Number(LS::Stars, static_cast<float>(s.NO_STARS_BIL), facts.Unit(LS::StarsUnit));
    facts.Astrometry(s);
    if (s.APP_MAG != 0 || s.ABS_MAG != 0 || s.REDSHIFT != 0) facts.Header(LS::Photometry);
    facts.Number(LS::ApparentMagnitude, s.APP_MAG);
    facts.Number(LS::AbsoluteMagnitude, s.ABS_MAG);
    facts.Number(LS::Redshift, s.REDSHIFT);
    facts.Catalogues(s.CATALOGS);
    return facts.text + "\n";
}

}  // namespace Zentara
