/*
 * Feeds saved nomenclator replies to the store and checks the lists it fills, the copies it saves,
 * and the translations, colours and types looked up from them. The fixture parses Reply before
 * each of its tests, so they start from filled lists. CheckNomenclators works on the text under
 * the "Nomenclators" key, so a reply must be saved first. Two plain tests at the end check which
 * subtypes the named sets ask for.
 */
#include "core/nomenclators/nomenclator_store.h"

#include "core/languages/language_state.h"
#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_sets.h"
#include "core/replies/nomenclator_reply.h"
#include "engine/base/log.h"
#include "support/store_test.h"

namespace Zentara {
namespace {

// The subtype must match exactly, so "zoneclass" is skipped. "Hot" and "HOT" are both kept, which
// is why the tests expect two zone classes.
constexpr char Reply[] = R"([
    {"SUBTYPE":"ZoneClass","NAME":"Hot"},
    {"SUBTYPE":"zoneclass","NAME":"Skipped"},
    {"SUBTYPE":"ZoneClass","NAME":"HOT","LINK":[{"NAME":"Heat"}],"TRANSLATION":[{"CODE":"de","TEXT":"Heiß"}]},
    {"SUBTYPE":"NSType","NAME":"Pulsar"},
    {"SUBTYPE":"SimbadType","CODE":"PN","NAME":"Planetary Nebula"},
    {"SUBTYPE":"Asterism","NAME":"Belt","LINK":"l","COMPONENTS":[{"OID":9,"Name":"Alnitak"}]},
    {"SUBTYPE":"Constellation","NAME":"Cygnus","GENITIVE":"Cygni","TRANSLATION":[{"CODE":"de","TEXT":"Schwan"}]},
    {"SUBTYPE":"PlanetClass","NAME":"Terran","MASS_EARTH":{"MIN":0.5,"MAX":2.9},"TRANSLATION":[{"CODE":"de","TEXT":"Erde"}]},
    {"SUBTYPE":"SpectralClass","CODE":"G","CATEGORIES":[{"COLOR":"000000"},
        {"COLOR":"FF8000","Temperature_K":5772.5,"REALCOLOR":[{"YerkesCode":"V","COLOR":"FFFFFF"}]}]},
    {"SUBTYPE":"GalaxyType","CODE":"S","NAME":"Spiral","CATEGORIES":[{"CODE":"Sa"}]},
    {"SUBTYPE":"GalaxyType","CODE":"SB","NAME":"Barred","CATEGORIES":[{"CODE":"SBa"}],
        "TRANSLATION":[{"CODE":"de","TEXT":"Balken"}]}])";

struct NomenclatorStoreTest : testing::Test, FreshSaves, NomenclatorStore {
    NomenclatorStoreTest() { Parse(Reply); }
    // The language is static, and a test here sets it to "de"; later tests expect English.
    ~NomenclatorStoreTest() override { LanguageState::language = "en"; }

    static void Parse(const char* reply) {
        Saves().Save("Nomenclators", reply);
        CheckNomenclators();
    }
};

TEST_F(NomenclatorStoreTest, EachParseReplacesTheListsAndTheirSavedCopies) {
    // The constructor has already parsed the same text, so two zone classes and not four show that
    // a second parse replaces the first.
    CheckNomenclators();
    ASSERT_EQ(zoneClasses.size(), 2u);
    EXPECT_EQ(zoneClasses[1]->LINK.at(0), "Heat");
    EXPECT_EQ(pulsarTypes.size(), 1u);
    // The pulsar types are filled in memory but get no saved copy of their own.
    EXPECT_FALSE(Saves().KeyExists("NSType"));
    EXPECT_EQ(constellations.at(0)->GENITIVE, "Cygni");
    // The limits lose their fractions: 0.5 becomes 0 and 2.9 becomes 2.
    EXPECT_EQ(planetClasses.at(0)->MASS_EARTH, std::pair(0.0f, 2.0f));
    EXPECT_EQ(Saves().Load<RecordList<Asterism>>("Asterism").at(0)->COMPONENTS.ValueOr(9), "Alnitak");
    const auto subclass = Saves().Load<RecordList<SpectralClass>>("SpectralClass").at(0)->CATEGORIES.at(1);
    EXPECT_EQ(subclass->TEMPERATURE, 5772.5f);
    EXPECT_EQ(subclass->REALCOLOR.ValueOr("V"), "FFFFFF");

    Parse("[]");
    EXPECT_TRUE(zoneClasses.empty() && constellations.empty());
    EXPECT_TRUE(Saves().Load<RecordList<DefaultInfo>>("ZoneClass").empty());
    // With the lists empty, G falls back to yellow, a colour of its own, where
    // LooksUpColoursAndTypes finds its colour in the reply.
    EXPECT_EQ(GetColor("G"), Colors::Yellow);
}

TEST_F(NomenclatorStoreTest, AParseThatFailsIsLoggedAndChangesNothing) {
    // The three fail at different depths: no JSON, a null in place of a record, and one language
    // code given twice for the same term. The last is a zone class, and the earlier two must still
    // be there.
    for (const char* bad :
         {"<html>", "[null]", R"([{"SUBTYPE":"ZoneClass","TRANSLATION":[{"CODE":"de"},{"CODE":"de"}]}])"}) {
        int lines = 0;
        const LogRedirect redirect([&](std::string_view) { ++lines; });
        Parse(bad);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(zoneClasses.size(), 2u);
        EXPECT_EQ(Saves().Load<RecordList<Constellation>>("Constellation").size(), 1u);
    }
}

TEST_F(NomenclatorStoreTest, TranslatesTermsByTheRuleOfTheirKind) {
    EXPECT_EQ(GetNomenclatorTranslation(zoneClasses, "hoT"), "hoT");
    LanguageState::language = "de";
    // Zone classes ignore case, so "hoT" fits both "Hot" and "HOT". The first has no translation,
    // and the search goes on to the second. Planet classes below compare exactly, so "terran"
    // comes back as it was.
    EXPECT_EQ(GetNomenclatorTranslation(zoneClasses, "hoT"), "Heiß");
    EXPECT_EQ(GetNomenclatorTranslation(planetClasses, "Terran"), "Erde");
    EXPECT_EQ(GetNomenclatorTranslation(planetClasses, "terran"), "terran");
    EXPECT_EQ(GetNomenclatorTranslation(constellations, "Cygnus"), "Schwan");
    const auto galaxyTypes = ReadGalaxyTypes(Json::Parse(Reply));
    // A galaxy type is found through the code of one of its categories. Sa belongs to a type
    // without a German text and gives its name, "Spiral"; SBa gives "Balken"; the unknown SBz
    // comes back itself.
    EXPECT_EQ(GetNomenclatorTranslation(galaxyTypes, "Sa"), "Spiral");
    EXPECT_EQ(GetNomenclatorTranslation(galaxyTypes, "SBa"), "Balken");
    EXPECT_EQ(GetNomenclatorTranslation(galaxyTypes, "SBz"), "SBz");
}

TEST_F(NomenclatorStoreTest, LooksUpColoursAndTypes) {
    EXPECT_EQ(GetColor("G"), Color::Rgb(0xFF8000));
    EXPECT_EQ(GetColor("Q"), Colors::Green);
    EXPECT_EQ(GetSimbadType("Planetary Nebula")->CODE, "PN");
    EXPECT_FALSE(GetSimbadType("planetary nebula"));

    DataRequests::VariableStarTypes = {std::make_shared<DBStats>("Mira", 1)};
    DataRequests::StarTypes = {std::make_shared<DBStats>("Mira", 1), std::make_shared<DBStats>("Giant", 1)};
    // "Mira" is in both lists, so the variable stars must be looked at before the stars.
    EXPECT_EQ(CheckComponentType("Mira"), "Variable");
    EXPECT_EQ(CheckComponentType("Giant"), "Star");
    EXPECT_TRUE(CheckComponentType("Planet").IsAbsent());
}

// The middle category gives a class its colour: of an even count, the upper of the two middle ones.
TEST_F(NomenclatorStoreTest, AClassTakesTheColourOfItsMiddleCategory) {
    const auto spectralClass = [](std::vector<const char*> colours) {
        auto categories = NullableRecords<NOM_SpectralCategories>::Empty();
        for (const char* colour : colours) categories.push_back(NewRecord(NOM_SpectralCategories{.COLOR = colour}));
        return NewRecord(SpectralClass("K", "K", Absent, {}, Absent, categories));
    };
    // The index is the count halved and rounded down: 1 gives 0, 2 and 3 give 1, and 5 gives 2.
    const std::pair<std::vector<const char*>, Color> cases[] = {
        {{"110000"}, Color::Rgb(0x110000)},
        {{"110000", "220000"}, Color::Rgb(0x220000)},
        {{"110000", "220000", "330000"}, Color::Rgb(0x220000)},
        {{"110000", "220000", "330000", "440000", "550000"}, Color::Rgb(0x330000)},
    };
    for (const auto& [colours, colour] : cases) {
        spectralClasses = {spectralClass(colours)};
        EXPECT_EQ(GetColor("K"), colour) << colours.size();
    }
}

TEST(NomenclatorSets, HoldTheSubtypesOfTheirScenes) {
    // The 16 are two subtypes and the 14 shared ones, the 17 are Asterism, the shared ones and two
    // planet subtypes, and the 19 are these 17 with the first two in front.
    EXPECT_EQ(NomenclatorSet("S1Nom").size(), 16u);
    EXPECT_EQ(NomenclatorSet("S3Nom").size(), 17u);
    EXPECT_EQ(NomenclatorSet("VantorNom").size(), 19u);
}

TEST(NomenclatorSets, NameTheirSubtypesInTheServersOrder) {
    using Subtypes = std::vector<std::string>;
    const Subtypes shared = {"AtmosphereClass", "CompositionClass", "Constellation", "DiskType",     "HabitableClass",
                             "PlanetClass",     "SimbadType",       "SpectralClass", "SpectralInfo", "SystemType",
                             "YerkesClass",     "ZoneClass",        "Catalog",       "NSType"};
    const auto join = [](std::initializer_list<Subtypes> parts) {
        Subtypes all;
        for (const Subtypes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Subtypes system = join({{"Asterism"}, shared, {"PlanetSubType", "PlanetType"}});
    const std::pair<const char*, Subtypes> cases[] = {
        {"S1Nom", join({{"S1_Categories", "GalaxyType"}, shared})},     {"S2Nom", system}, {"S3Nom", system},
        {"VantorNom", join({{"S1_Categories", "GalaxyType"}, system})}, {"Other", {}},
    };
    // Vectors compare element by element, so this checks the order as well. An unknown set name
    // gives an empty list.
    for (const auto& [set, subtypes] : cases) EXPECT_EQ(NomenclatorSet(set), subtypes) << set;
}

}  // namespace
}  // namespace Zentara
