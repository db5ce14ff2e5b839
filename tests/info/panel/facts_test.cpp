/*
 * Checks the functions that turn records into what the info panel shows: number texts, fact rows,
 * comparison rows, pictures, chart pages and chart styles. They are called directly, without a
 * scene or a server, and small helpers flatten their rows into strings so that a case reads as one
 * line. Device settings and the lists of kinds in CommonGlobals are global, so a test that changes
 * them puts them back at its end.
 */
#include <gmock/gmock.h>

#include "core/globals/common_globals.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "info/panel/comparison_rows.h"
#include "info/panel/component_facts.h"
#include "info/panel/component_pictures.h"
#include "info/panel/new_info_panel.h"
#include "info/panel/number_text.h"
#include "scenes/shared/text_tables.h"

namespace Zentara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using Lines = std::vector<std::string>;

const Vocabulary Words{Scenes::SystemOtherStrings(), "Planet"};

// As the reply reader leaves a body of which nothing is known.
SystemComponent Body(SystemComponent c) {
    // A ratio or period of 0 counts as not given and becomes the marker for unknown, so a case
    // names just the fields it is about. A true zero can therefore not be expressed through this
    // helper.
    for (float* ratio :
         {&c.RADIUS_EARTH, &c.RADIUS_JUPITER, &c.RADIUS_SOL, &c.MASS_EARTH, &c.MASS_JUPITER, &c.MASS_SOL}) {
        if (*ratio == 0) *ratio = UnknownRatio;
    }
    if (c.PERIOD_DAYS == 0) c.PERIOD_DAYS = UnknownPeriodDays;
    return c;
}

// A row without a value is a heading and gives its label alone, as "Orbit" does. Values are
// trimmed, which hides the padding that some of them carry, such as the "12   " of a parallax.
Lines Flat(const std::vector<FactRow>& rows) {
    Lines lines;
    for (const FactRow& row : rows)
        lines.push_back(row.value ? row.label + ": " + std::string(Trim(*row.value)) : row.label);
    return lines;
}

Lines FactsOf(SystemComponent c, const SystemComponent* parent = nullptr, float distance = 0) {
    return Flat(ComponentFacts(Body(c), parent, distance, Words));
}

// Also checks that the pair chosen for c has r as its reference, since the rows would mean little
// against another body. The same choice decides withJupiter, which is handed on to the rows.
Lines Compared(SystemComponent c, SystemComponent r, const std::string& system = "The Solar System") {
    EXPECT_EQ(PairFor(c, system).reference, r.NAME);
    Lines lines;
    for (const auto& row : ComparisonRows(Body(c), Body(r), PairFor(c, system).withJupiter, Words)) {
        lines.push_back(row.left + "|" + row.label + "|" + row.right);
    }
    return lines;
}

TEST(NumberText, KeepsSevenDigitsAndTheDevicesDecimalMark) {
    EXPECT_EQ(GeneralText(1 / 3.0f), "0.3333333");
    // The general form turns to an exponent for large values, while the fixed-point form below
    // writes out every place, for tiny and huge values alike.
    EXPECT_EQ(GeneralText(2.5e14f), "2.5E+14");
    EXPECT_EQ(FixedPointText(0.0000123f), "0.0000123");
    EXPECT_EQ(FixedPointText(2e8f), "200000000");
    Device().language = "de";
    EXPECT_EQ(FixedPointText(365.25f), "365,25");
    // The device outlives the test, and a German decimal comma would spoil the numbers expected by
    // later ones.
    Device() = {};
}

TEST(ObjectFacts, ListsOnlyWhatIsKnownInOrder) {
    ObjectInfo system{.SYSTEMTYPE = "Binary system",
                      .RAJ2000_h = 6,
                      .RAJ2000_m = 45,
                      .DEJ2000_d = -16,
                      .DEJ2000_m = 42,
                      .DISTANCE_PC = 2.5f,
                      .PERIOD_DAYS = 365.25f,
                      .RAJ2000_s = 8.9f,
                      .DEJ2000_s = 58,
                      .PARALLAX = 379};
    system.CATALOGS = {std::make_shared<CatalogInfo>("NAME", "Sirius"), std::make_shared<CatalogInfo>("HD", "123")};
    // The parallax shown follows from the distance: 1000 / 2.5 pc = 400 milliarcseconds, not the
    // stored 379. The name from the "NAME" catalogue stands without its catalogue, unlike "HD
    // 123".
    EXPECT_THAT(Flat(ObjectFacts(system, Words)),
                ElementsAre("System type: Binary system", "Distance: 2.5 pc", "Orbit", "Period: 365.25 days",
                            "Catalogues: Sirius. HD 123", "Astrometry", "Right ascension: 6ʰ 45ᵐ 8.9ˢ",
                            "Declination: -16° 42' 58\"", "Parallax: 400"));
    // With no distance the stored parallax is shown as it is. The period on its own brings neither
    // an "Orbit" heading nor a row. Compared unflattened, so the padding after 12 counts.
    EXPECT_THAT(ObjectFacts({.PERIOD_DAYS = 100, .PARALLAX = 12}, Words), ElementsAre(FactRow{"Parallax", "12   "}));
}

TEST(ComponentFacts, ChoosesUnitsBySize) {
    // The ages straddle the unit limits: 0.0045 billion years reads as 4.5 million, 0.0005 as
    // plain years, and exactly 0.001 stays in billions. A small mass in Jupiter masses is turned
    // into Earth masses, 0.0123 * 317.8 = 3.9089, while 0.5 keeps its unit. The Sun and the Earth
    // get their figures by name, although the record holds none.
    const std::pair<SystemComponent, const char*> cases[] = {
        {{.AGE_BYR = 0.0045f}, "Age: 4.5 million years"},
        {{.AGE_BYR = 0.0005f}, "Age: 500000 years"},
        {{.AGE_BYR = 0.001f}, "Age: 0.001 billion years"},
        {{.MASS_JUPITER = 0.0123f}, "Mass: 3.9089 Earth masses"},
        {{.MASS_JUPITER = 0.5f}, "Mass: 0.5 Jupiter masses"},
        {{.NAME = "Sun"}, "Mass: 1 solar masses"},
        {{.NAME = "Earth"}, "Radius: 6371 km"},
        {{.BASE1 = "K", .BASE1SPECMIN = "7", .BASESEP = "-", .BASE2 = "M", .BASE2SPECMIN = "0"},
         "Spectral type: K7-M0"},
        {{.TEMPERATURE_MIN = 3700, .TEMPERATURE_MAX = 5200}, "Temperature: 3700-5200 K"},
        {{.PARALLAX = 8}, "Parallax: 8"},
    };
    for (const auto& [body, line] : cases) EXPECT_THAT(FactsOf(body), Contains(line));
    // The exact list shows that unknown values, and a peculiarity code without a text, leave no
    // row behind.
    EXPECT_THAT(FactsOf({.NAME = "Vega", .TYPE = "Star", .SPECTRALPECULIARITIES = {"no such code"}}),
                ElementsAre("Name: Vega", "Type: Star"));
}

TEST(ComponentFacts, OnlyAStarTakesTheOrbitOfItsPair) {
    const SystemComponent pair = Body({.TYPE = "Mass Center", .SMAXISMIN_AU = 2, .SMAXISMAX_AU = 3});
    EXPECT_THAT(FactsOf({.TYPE = "Star"}, &pair), Contains("Semi-major axis: 2-3 AU"));
    // The heading stands for the whole section, so its absence is enough.
    EXPECT_THAT(FactsOf({.TYPE = "Planet"}, &pair), Not(Contains("Orbit")));
}

TEST(Comparison, GivesTheReferenceInTheSameUnitAndNeverAPlaceholder) {
    const SystemComponent earth{.NAME = "Earth", .TYPE = "Planet", .PLANETTYPE = "Terrestrial", .AGE_BYR = 4.5f};
    const SystemComponent jupiter{.NAME = "Jupiter", .TYPE = "Planet", .PLANETTYPE = "Gas Giant"};
    // Jupiter's age is not given here, so a dash takes the place of the marker for unknown.
    EXPECT_THAT(Compared(earth, jupiter), IsSupersetOf({"1|Radius(Earth radii)|11.2089", "1|Mass(Earth masses)|317.8",
                                                        "4.5 billion years|Age|–"}));
    EXPECT_THAT(Compared(jupiter, earth), Contains("1|Mass(Jupiter masses)|0.003146"));
    // Bodies of different types get a row that says so, and it comes first. The Sun's spectral
    // class has no counterpart in a planet and gives no row.
    EXPECT_THAT(Compared({.NAME = "Sun", .TYPE = "Star", .BASE1 = "G"}, jupiter),
                ElementsAre("Star|Type|Planet", "1|Radius(solar radii)|0.10045", "1|Mass(solar masses)|0.0009548"));
    // Outside the Solar System a gas giant is set beside Jupiter and moves to its unit: 10 /
    // 11.2089 = 0.892147.
    EXPECT_THAT(Compared({.TYPE = "Planet", .PLANETTYPE = "Gas Giant", .RADIUS_EARTH = 10}, jupiter, "Other"),
                Contains("0.892147|Radius(Jupiter radii)|1"));
    // Here the body's own unit wins although the Earth is the reference, so the Earth is
    // converted: 1 / 11.2089 = 0.0892147.
    EXPECT_THAT(Compared({.TYPE = "Planet", .RADIUS_JUPITER = 0.1f}, earth, "Other"),
                Contains("0.1|Radius(Jupiter radii)|0.0892147"));
}

TEST(ComponentPictures, FollowTheFirstRuleThatHolds) {
    const SystemComponent unclassifiedGiant{.TYPE = "Planet", .PLANETTYPE = "Ice Giant"};
    // Several bodies satisfy more than one rule, so the order decides: the low density gives
    // "puffy" before the subtype can give "hotjovian", and the name B1257+12 c goes before
    // "Earthlike".
    const std::pair<SystemComponent, std::optional<std::string>> cases[] = {
        {unclassifiedGiant, std::nullopt},
        {{.TYPE = "Planet", .PLANETTYPE = "Gas Giant", .PLANETSUBTYPE = "Hot Jupiter", .DENSITY = 0.1f}, "puffy"},
        {{.TYPE = "Planet", .PLANETTYPE = "Gas Giant", .PLANETSUBTYPE = "Hot Jupiter"}, "hotjovian"},
        {{.NAME = "B1257+12 c", .TYPE = "Planet", .PLANETTYPE = "Terrestrial", .PLANETSUBTYPE = "Earthlike"},
         "pplanet"},
        {{.TYPE = "Debris disk"}, "icon_debris"},
        {{.TYPE = "Star", .BASE1 = "DA"}, "Billboard1"},
        {{.TYPE = "Brown dwarf", .BASE1 = "T"}, "Tdwarf"},
        {{.TYPE = "Soft Gamma Repeater"}, "Magnetar"},
    };
    for (const auto& [body, sprite] : cases) EXPECT_EQ(IconPicture(body, "Other").sprite, sprite);
    EXPECT_EQ(IconPicture(unclassifiedGiant, "Other").sizeDelta, 0);
    // Beside Jupiter it must not keep the picture of the body compared before.
    EXPECT_EQ(PairFor(unclassifiedGiant, "Other").picture.sprite, "unknown");
}

TEST(StatisticsPages, FitTheObjectAndItsCurrentBody) {
    const auto titles = [](const ObjectInfo& object, const std::string& current) {
        std::vector<int> found;
        for (const ChosenPage& chosen : StatisticsPages(object, current, false)) found.push_back(chosen.page.title);
        return found;
    };
    // The star hangs below a mass center, so its pages are found only if the search goes down into
    // CHILDREN.
    const auto star = NewRecord(SystemComponent{.NAME = "A", .TYPE = "T Tauri star", .BASE1 = "K"});
    const ObjectInfo system{.NAME = "Pair",
                            .SYSTEMTYPE = "Binary system",
                            .COMPONENT = {NewRecord(SystemComponent{.TYPE = "Mass Center", .CHILDREN = {star}})}};
    using namespace OtherString;
    // When the current name is that of the system itself, no body is chosen and just the system's
    // page remains.
    EXPECT_THAT(titles(system, "Pair"), ElementsAre(SystemType));
    EXPECT_THAT(titles(system, "A"), ElementsAre(SystemType, Type, YoungStarChart, SpectralType));
    EXPECT_THAT(titles({.TYPE = "Region"}, ""), testing::IsEmpty());
}

// The screen's orientation when the pages are made chooses each bar chart's form; a pie chart has one form alone.
TEST(StatisticsPages, TakeTheFormOfTheOrientation) {
    const auto variable = NewRecord(SystemComponent{.NAME = "V", .TYPE = "Cepheid", .BASE1 = "F"});
    // A Cepheid is told as a variable star by its name in this list, so the list must hold one.
    // The former content is put back at the end.
    const auto counted = std::exchange(CommonGlobals::VariableStarTypes, {NewRecord(DBStats("Cepheid", 5))});
    const ObjectInfo system{.NAME = "V", .SYSTEMTYPE = "Single Star", .COMPONENT = {variable}};
    struct Case {
        bool landscape;
        std::vector<float> nameWidths, barSizes;
        std::vector<int> leastValues;
    };
    // Each list has one entry per page, in the order of the pages. Orientation changes the widths
    // and bar sizes, but the least values are equal in both.
    const Case cases[] = {
        {false, {0, 0, 0, 0}, {24, 24, 22, 24}, {-50000, -50000, -1000, -100000}},
        {true, {112.5f, 112.5f, 225, 60}, {30, 30, 30, 30}, {-50000, -50000, -1000, -100000}},
    };
    for (const Case& c : cases) {
        std::vector<float> nameWidths, barSizes;
        std::vector<int> leastValues;
        for (const ChosenPage& chosen : StatisticsPages(system, "V", c.landscape)) {
            ASSERT_TRUE(chosen.form);
            const BarStyle style = BarStyleOf(*chosen.form, chosen.landscape);
            nameWidths.push_back(style.nameWidth);
            barSizes.push_back(style.barSize);
            leastValues.push_back(style.minValue);
        }
        EXPECT_EQ(nameWidths, c.nameWidths);
        EXPECT_EQ(barSizes, c.barSizes);
        EXPECT_EQ(leastValues, c.leastValues);
    }
    const PieStyle plain = PieStyleOf(ChartKind::Pie), neutronStars = PieStyleOf(ChartKind::NeutronStarPie);
    EXPECT_EQ(std::tuple(plain.radius, plain.extrusion, plain.lineSpacing, plain.fractionDigits),
              std::tuple(100.0f, 3.5f, 14.5f, 2));
    EXPECT_EQ(std::tuple(neutronStars.extrusion, neutronStars.gapDegrees), std::tuple(25.0f, 5.0f));
    CommonGlobals::VariableStarTypes = counted;
}

TEST(Introduction, IsTidiedIntoOneParagraph) {
    // A line break vanishes without leaving a space, hence "AB", while a run of blanks shrinks to
    // one.
    EXPECT_EQ(TidyIntroduction("A\nB  C\t D"), "AB C D");
}

}  // namespace
}  // namespace Zentara
