/*
 * Checks the rules that turn raw catalogue data into star systems, from reading tables and spectra
 * through sky directions and planet classes to grouping stars and refusing impossible systems.
 * Small helpers flatten a spectrum or a tree of bodies into one string, so that a whole result can
 * be compared at once. Cases that classify planets or make systems share one vocabulary read from
 * the data folder.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tools/catalogue/model/spectrum.h"
#include "tools/catalogue/systems/grouping.h"
#include "tools/catalogue/systems/planet_rules.h"
#include "tools/catalogue/systems/star_system.h"

namespace Zentara::Catalogue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Vocabulary& Words() {
    // Read on the first call and then kept for the whole run.
    static const Vocabulary words = ReadVocabulary(ResourcePath("data"));
    return words;
}

// Five fields between bars: class, subclass, second class with its subclass, luminosity and
// peculiarities. Missing parts leave their field empty, so G2V gives "G|2||V|".
std::string Pieces(const Spectrum& spectrum) {
    const auto whole = [](const SpectralRange& range) { return range.min + range.separator + range.max; };
    return Join(
        {spectrum.firstClass, whole(spectrum.firstSubclass), spectrum.secondClass + whole(spectrum.secondSubclass),
         whole(spectrum.luminosity), Join(spectrum.peculiarities, ",")},
        "|");
}

// "Sirius(Sirius A, Sirius B)".
std::string Tree(const Body& body) {
    std::vector<std::string> children;
    for (const auto& child : body.children) children.push_back(Tree(child));
    return children.empty() ? body.name : body.name + "(" + Join(children, ", ") + ")";
}

// Works on its own copy of the body, so the one passed in stays as it was and can serve again.
Body WithFacts(Body body, std::string_view facts) {
    for (const auto& fact : Split(facts, " ")) body.ApplyFact(fact);
    return body;
}

TEST(Spectrum, IsTakenApart) {
    // A second class is filled only when the text names one: G8/K0 gives 8 and K0, but F6/8 is a
    // range within F. Brackets, a plus after the subclass and the strength behind Fe are dropped,
    // the prefix sd becomes luminosity VI, and text without a known class becomes UKN.
    const std::pair<const char*, const char*> cases[] = {
        {"G2V", "G|2||V|"},
        {"M5.5 Ve", "M|5.5||V|e"},
        {"G8/K0III/IV", "G|8|K0|III/IV|"},
        {"F6/8(V)", "F|6/8||V|"},
        {"M1-M2Ia-Iab", "M|1|M2|Ia-Iab|"},
        {"K2+IIIa", "K|2||III|"},
        {"K1.5IIIFe-0.5", "K|1.5||III|Fe"},
        {"A0VpSiSr", "A|0||V|p,Si,Sr"},
        {"B5Vnn", "B|5||V|nn"},
        {"sdB", "B|||VI|"},
        {"DA2", "DA|2|||"},
        {"WN5-6", "WN|5-6|||"},
        {"C-N:4", "C|4|||"},
        {"M...", "M||||"},
        {"", "UKN||||"},
        {"PSR", "UKN||||"},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(Pieces(ParseSpectrum(text)), pieces) << text;
    // A plus parts two stars only where another spectrum follows it; in K2+IIIa a luminosity
    // follows, so the text stays whole.
    EXPECT_THAT(SplitSpectrum("K3II+B9.5V+(A0V)"), ElementsAre("K3II", "B9.5V", "(A0V)"));
    EXPECT_THAT(SplitSpectrum("K2+IIIa"), ElementsAre("K2+IIIa"));
}

TEST(Sky, AxesPointToTheGalacticCentreAndPole) {
    // Arguments are right ascension and declination in degrees. The three points are the galactic
    // centre, the point a quarter turn along the galactic plane and the north galactic pole, which
    // give x, y and z.
    EXPECT_GT(GalacticDirection({266.405, -28.936}).x, 0.999999);
    EXPECT_GT(GalacticDirection({318.004, 48.330}).y, 0.999999);
    EXPECT_GT(GalacticDirection({192.859, 27.128}).z, 0.999999);
    // Sectors are 10 wide and centred on multiples of 10: 4.9 rounds to 0, -5.1 to -1 and 15.2 to
    // 2.
    EXPECT_THAT(SectorOf({4.9, -5.1, 15.2}), ElementsAre(0, -1, 2));
    // The sign has to come from the text, as minus zero degrees read as a whole number would lose
    // it.
    EXPECT_DOUBLE_EQ(ParseSexagesimal("-00:30:00"), -0.5);
}

TEST(Planets, AreClassifiedFromWhatIsMeasured) {
    struct Case {
        const char* facts;
        const char* classes;
    };
    // Distance may be given as a or follow from the period: 365 days round a host of one solar
    // mass is about 1 au, hence Warm. Mass and radius together count as well: 7 Earth masses
    // within 1.5 radii is about twice Earth's density, which makes the planet Chthonian.
    const Case cases[] = {
        {"mass_earth=1 radius_earth=1 a=1", "Terrestrial|Earthlike|Warm|Terran"},
        {"radius_earth=1.8 period=365", "Terrestrial|Water world|Warm|Superterran"},
        {"radius_earth=0.95 a=0.72", "Terrestrial|Venusian|Hot|Terran"},
        {"mass_earth=0.05 a=0.4", "Terrestrial|Barren|Hot|Mercurian"},
        {"mass_earth=3 a=5", "Terrestrial|Frozen world|Cold|Superterran"},
        {"radius_earth=1.5 a=0.015", "Terrestrial|Lava world|Ultra hot|Superterran"},
        {"radius_earth=1.5 mass_earth=7 a=0.03", "Terrestrial|Chthonian planet|Hot|Superterran"},
        {"radius_jup=1.3 mass_jup=0.7 period=3.5", "Gas Giant|Hot Jupiter|Hot|Jovian"},
        {"mass_earth=17 a=30", "Ice Giant|Neptune-like|Cold|Neptunian"},
        {"period=365", "Unknown||Warm|"},
    };
    for (const auto& [facts, classes] : cases) {
        Body planet = WithFacts({.type = "Planet"}, facts);
        ClassifyPlanet(planet, {1.0, 1.0}, Words());
        auto& is = planet.traits;
        // Giant and terrestrial types share a field, since a planet has at most one of them.
        EXPECT_EQ(Join({is[Trait::PlanetType], is[Trait::GiantType] + is[Trait::TerrestrialType], is[Trait::Zone],
                        is[Trait::MassClass]},
                       "|"),
                  classes)
            << facts;
    }
}

TEST(Planets, GainNoFigureThatTheirHostCannotGive) {
    Body planet = WithFacts({.type = "Planet"}, "period=20 radius_earth=1.2");
    ClassifyPlanet(planet, {}, Words());
    // Still just the period and the radius: without the host's figures no distance is derived, and
    // so no zone either.
    EXPECT_EQ(planet.quantities.size(), 2u);
    EXPECT_FALSE(planet.traits.contains(Trait::Zone));
}

TEST(Grouping, JoinsNeighboursSplitsCompositesAndKeepsNamesUnique) {
    const auto star = [](std::vector<std::string> names, double ra, double distancePc, double magnitude,
                         const char* spectrum = "G2V") {
        return Body{.spectrum = spectrum,
                    .names = names,
                    .direction = SkyPoint{ra, 0},
                    .distancePc = distancePc,
                    .magnitude = magnitude};
    };
    Body twins = star({"Twins"}, 200, 50, 7);
    twins.circumbinary = true;
    twins.children = {{.name = "Twins b", .type = "Planet"}};
    std::vector<Body> systems{{.name = "Taken"}};
    // Faint and Bright A differ by 0.01 degrees and 0.2 parsecs, so they join, the brighter first,
    // and its name without the A names the pair. Behind lies closer on the sky but 30 parsecs
    // farther off, so it stays alone. The name "taken" clashes with "Taken" despite the case, so
    // HIP 5 is used.
    GroupStars({star({"Faint"}, 10.01, 10.2, 5), star({"Bright A"}, 10, 10, 1), star({"Behind"}, 10.005, 40, 2),
                star({"Composite"}, 50, 10, 3, "A1V+DA"), star({"taken", "HIP 5"}, 90, 10, 4), twins},
               systems);

    std::vector<std::string> trees;
    for (const auto& system : systems) trees.push_back(Tree(system));
    EXPECT_THAT(trees, ElementsAre("Taken", "Bright(Bright A, Faint)", "Behind", "Composite(Composite A, Composite B)",
                                   "HIP 5", "Twins(Twins A, Twins B, Twins b)"));
}

TEST(Systems, ThatTheAppCouldNotBuildAreRefused) {
    const Body place = WithFacts({.name = "X", .type = MassCenter}, "ra=1 dec=1 distance=5");
    const auto make = [&](std::vector<Body> children) {
        Body top = place;
        top.children = std::move(children);
        // Returns a callable holding its own copy, so that the exception is thrown inside the
        // matcher and not while the argument is built.
        return [top] { MakeSystem(top, Words()); };
    };
    EXPECT_THAT(make({{"A"}, {"B"}, {"C"}}), ThrowsMessage<std::runtime_error>(HasSubstr("X is not a pair")));
    EXPECT_THAT(make({{"A"}, {"A"}}), ThrowsMessage<std::runtime_error>(HasSubstr("two bodies named A")));
    EXPECT_THAT(make({{"A"}, {"B", "Quasar"}}), ThrowsMessage<std::runtime_error>(HasSubstr("Quasar")));
}

TEST(Tables, NameTheLineOfAFault) {
    const TemporaryDirectory folder;
    const auto path = folder.Path() / "stars.csv";
    WriteFile(path, "name,mass\n\"Dog, \"\"big\"\"\",2\nPup,heavy\n");
    std::vector<std::string> names;
    const auto read = [&] {
        ReadTable(path, [&](const Row& row) {
            // Parsed before the name is stored, so a row with a bad number adds no name.
            row.Number("mass");
            names.push_back(row["name"]);
        });
    };
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("stars.csv:3: \"heavy\" is not a number")));
    // The row before the fault was already handed over, with its quoted comma kept and the doubled
    // quotes made single.
    EXPECT_EQ(names.at(0), "Dog, \"big\"");
}

}  // namespace
}  // namespace Zentara::Catalogue
