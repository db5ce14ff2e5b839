/*
 * Builds the rows that the info panel shows for a whole object, and holds the FactList and
 * Vocabulary functions that other row builders use as well. ObjectFacts runs the helpers in
 * display order over one FactList, which looks up labels and units by index in the Vocabulary.
 * Fields marked as unknown leave no row, and a section's header is added only after a check that
 * one of its rows will follow.
 */
#include "info/panel/fact_rows.h"

#include <fmt/core.h>

#include "core/globals/common_globals.h"
#include "core/records/record_names.h"
#include "engine/base/strings.h"
#include "info/panel/number_text.h"

namespace Zentara {
namespace {

namespace OS = OtherString;

void AddKindAndSize(FactList& facts, const ObjectInfo& o) {
    if (!o.TYPE.IsAbsent()) facts.Add(OS::Type, CommonGlobals::GetStringTranslation(o.TYPE));
    if (!o.SYSTEMTYPE.IsAbsent()) {
        facts.Add(OS::SystemType, CommonGlobals::GetNomenclatorTranslation(CommonGlobals::systemTypes, o.SYSTEMTYPE));
    }
    // The class depends on the type: without a type, neither row is added.
    if (!o.GALAXY_TYPE.empty()) {
        facts.Add(OS::GalaxyType, o.GALAXY_TYPE);
        facts.Add(OS::GalaxyClass, o.GALAXY_CLASS);
    }
    facts.Number(OS::Distance, o.DISTANCE_PC, " pc");
    facts.Number(OS::Radius, o.RADIUS_PC, " pc");
    if (o.DIAMETER != 0) facts.Add(OS::Diameter, std::to_string(o.DIAMETER) + " pc");
    // The mass is text in this record, so it is shown as stored, without number formatting.
    if (!o.MASS_SOL.empty()) facts.Add(OS::Mass, o.MASS_SOL + facts.Unit(OS::SolarMasses));
    if (o.NOSTARS_BIL != 0) facts.Add(OS::NumberOfStars, std::to_string(o.NOSTARS_BIL) + facts.Unit(OS::Billion));
    if (!o.CONSTELLATION.empty()) {
        facts.Add(OS::Constellation,
                  CommonGlobals::GetNomenclatorTranslation(CommonGlobals::constellations, o.CONSTELLATION));
    }
}

void AddOrbit(FactList& facts, const ObjectInfo& o) {
    // The same three tests decide the rows below, so the header never stands alone.
    if (o.SMAXIS_AU == 0 && !IsKnownPeriod(o.PERIOD_DAYS) && o.ECCENTRICITY == 0) return;
    facts.Header(OS::Orbit);
    facts.Number(OS::SemiMajorAxis, o.SMAXIS_AU, " AU");
    facts.PeriodAndEccentricity(o.PERIOD_DAYS, o.ECCENTRICITY);
}

void AddPhotometry(FactList& facts, const ObjectInfo& o) {
    if (o.APPARENT_MAG == 0 && o.ABSOLUTE_MAG == 0 && o.REDSHIFT == 0) return;
    facts.Header(OS::PhotometryOrSpectrum);
    facts.Number(OS::ApparentMagnitude, o.APPARENT_MAG);
    facts.Number(OS::AbsoluteMagnitude, o.ABSOLUTE_MAG);
    facts.Number(OS::Redshift, o.REDSHIFT);
}

}  // namespace

Vocabulary Vocabulary::OfScene() {
    const CommonGlobals& globals = CommonGlobals::Instance();
    return {globals.OtherStrings, globals.TransText.at(TransLabel::Planet)->GetText()};
}

// Works on a copy, so the scene's own strings keep their text. If BodyWordsAt is 200, the entry at
// BodyWords[2] is overwritten with entry 202; an index outside the list throws from at(). Without
// BodyWordsAt the scene's words are returned as they are.
Vocabulary Vocabulary::ForBodies() {
    Vocabulary words = OfScene();
    const std::optional<int> at = CommonGlobals::Instance().BodyWordsAt;
    if (!at) return words;
    for (std::size_t i = 0; i < std::size(OS::BodyWords); ++i)
        words.otherStrings.at(OS::BodyWords[i]) = words.otherStrings.at(*at + i);
    return words;
}

void FactList::Number(int label, float value, const std::string& suffix, float unknown) {
    // The comparison is exact, so `unknown` must be the very value that the record stores for
    // missing data.
    if (value != unknown) Add(label, GeneralText(value) + suffix);
}

void FactList::PeriodAndEccentricity(float periodDays, float eccentricity) {
    if (IsKnownPeriod(periodDays)) Add(OS::Period, FixedPointText(periodDays) + Unit(OS::Days));
    if (eccentricity != 0) Add(OS::Eccentricity, FixedPointText(eccentricity));
}

void FactList::Catalogues(const RecordList<CatalogInfo>& designations) {
    if (!designations.empty()) Add(OS::Catalogues, DesignationList(designations));
}

void FactList::AddCoordinates(int hours, int minutes, float seconds, int degrees, int arcMinutes, float arcSeconds) {
    Header(OS::Astrometry);
    // Whole numbers get no leading zeros: 6 hours and 5 minutes read "6ʰ 5ᵐ".
    Add(OS::RightAscension, fmt::format("{}ʰ {}ᵐ {}ˢ", hours, minutes, GeneralText(seconds)));
    Add(OS::Declination, fmt::format("{}° {}' {}\"", degrees, arcMinutes, GeneralText(arcSeconds)));
}

void FactList::Parallax(float stored, float distancePc) {
    // The stored value decides whether there is a row, but the distance, if known, supplies the
    // number: 10 pc gives 1000 / 10 = 100 milliarcseconds. The test for 0 also avoids a division
    // by zero.
    if (stored != 0) Add(OS::Parallax, GeneralText(distancePc != 0 ? 1000 / distancePc : stored));
}

std::string DesignationList(const RecordList<CatalogInfo>& designations) {
    std::vector<std::string> names;
    for (const auto& entry : designations) names.push_back(DesignationName(*entry));
    return Join(names, ". ");
}

std::vector<FactRow> ObjectFacts(const ObjectInfo& object, const Vocabulary& words) {
    FactList facts(words);
    AddKindAndSize(facts, object);
    AddOrbit(facts, object);
    facts.Catalogues(object.CATALOGS);
    AddPhotometry(facts, object);
    facts.Astrometry(object);
    facts.Parallax(object.PARALLAX, object.DISTANCE_PC);
    return facts.rows;
}

}  // namespace Zentara
