/*
 * Pins the text that the legacy panel shows for a body or a galactic structure, mostly as whole
 * strings, so that headings, order and blank lines count too. Each test fills only the fields it
 * needs and passes the record with the legacy labels to the text function. A section without facts
 * loses its heading, except that the type line and the spectrum heading can stay without a value.
 */
#include "legacy/panel/fact_text.h"

#include <gmock/gmock.h>

#include "scenes/legacy/legacy_texts.h"

namespace Zentara {
namespace {

using testing::HasSubstr;

std::string TextOf(const SystemComponent& body) {
    return ComponentFactText(body, Scenes::LegacyOtherStrings());
}

TEST(LegacyFactText, AComponentListsWhatIsKnownOfIt) {
    const SystemComponent star{.TYPE = "Star",
                               .BASE1 = "G",
                               .BASE1SPECMIN = "2",
                               .YERKESMIN = "IV",
                               .YERKESSEP = "-",
                               .YERKESMAX = "V",
                               .RADIUS_SOL = 1.5f,
                               .MASS_SOL = 2,
                               .RAJ2000_s = 7.5f,
                               .DEJ2000_s = 9,
                               .PARALLAX = 12,
                               .TEMPERATURE_MIN = 5200,
                               .TEMPERATURE_MAX = 6000,
                               .LUMINOSITY_SOL = 3,
                               .RAJ2000_h = 5,
                               .RAJ2000_m = 3,
                               .DEJ2000_d = -5,
                               .DEJ2000_m = 40,
                               .CATALOGS = {NewRecord(CatalogInfo("NAME", "Ada")), NewRecord(CatalogInfo("HD", "7"))}};
    // Right ascension pads hours and minutes to two digits, while degrees and seconds stay as they
    // are. The catalogue called NAME gives only its designation, Ada, where HD is written before
    // the 7.
    EXPECT_EQ(TextOf(star),
              "Type: Star\n\nPHYSICAL DATA\nMass: 2 solar masses\nRadius: 1.5 solar radii"
              "\n\nASTROMETRY\nRight ascension: 05h 03m 7.5s \nDeclination: -5d 40m 9s \nParallax: 12"
              "\n\nSPECTRUM\nSpectral type: G2\nLuminosity class: IV-V\nLuminosity: 3 Lsol"
              "\n\nTemperature: 5200-6000 K\n\nCatalogues:  Ada; HD 7; ");
}

TEST(LegacyFactText, TheStandInForAnUnknownSizeIsNoFact) {
    // Neither size is known, so the whole physical section goes, heading included; a true mass of
    // 1 is still printed below.
    EXPECT_EQ(TextOf({.NAME = "Dim", .TYPE = "Star", .RADIUS_SOL = UnknownRatio, .MASS_SOL = UnknownRatio}),
              "Type: Star");
    EXPECT_THAT(TextOf({.NAME = "Sun", .MASS_SOL = 1}), HasSubstr("Mass: 1 solar masses"));
}

TEST(LegacyFactText, TwoSpectraAreJoinedOnlyWhenBothHaveASubclass) {
    // K7 beside an M without a subclass gives no type at all, not K7 alone; the heading stays.
    const std::pair<SystemComponent, std::string> cases[] = {
        {{.BASE1 = "K"}, "K"},
        {{.BASE1 = "K", .BASE1SPECMIN = "1", .BASE1SPECSEP = "/", .BASE1SPECMAX = "2"}, "K1/2"},
        {{.BASE1 = "K",
          .BASE1SPECMIN = "7",
          .BASE2 = "M",
          .BASE2SPECSEP = "/",
          .BASE2SPECMIN = "0",
          .BASE2SPECMAX = "1"},
         "K7-M0/1"},
        {{.BASE1 = "K", .BASE1SPECMIN = "7", .BASE2 = "M"}, ""},
        {{.BASE1 = "K", .BASE2 = "M", .BASE2SPECMIN = "0"}, ""},
    };
    for (const auto& [body, type] : cases) {
        EXPECT_EQ(TextOf(body), "Type: \n\nSPECTRUM" + (type.empty() ? "" : "\nSpectral type: " + type));
    }
}

TEST(LegacyFactText, AGalaxyTypeWithoutATranslationKeepsItsEnglishName) {
    const GalacticObject cloud{.TYPE = "Satellite Galaxy", .GALAXYTYPE = "Irr", .DISTANCE_PC = 500};
    const RecordList<GalaxyType> types = {NewRecord(GalaxyType("Irr", "Irregular", {{"de", "Irregulär"}}, {}, {}))};
    const auto in = [&](const char* language) {
        return StructureFactText(cloud, types, language, Scenes::LegacyOtherStrings());
    };
    EXPECT_EQ(in("de"), "\nGalaxy type: Irregulär\nDistance: 500 parsecs\n");
    // French has no entry among the translations, so the English name Irregular is used.
    EXPECT_EQ(in("fr"), "\nGalaxy type: Irregular\nDistance: 500 parsecs\n");
    // The English text opens with a type line, which the German and French ones lack.
    EXPECT_THAT(in("en"), testing::StartsWith("\nType: Satellite Galaxy\n"));
}

}  // namespace
}  // namespace Zentara
