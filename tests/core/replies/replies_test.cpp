/*
 * Turns JSON texts into records with the reply readers, without a server, and checks what becomes
 * of missing, odd or impossible values. Trouble is met at three levels. A number that cannot be is
 * logged and taken as unknown while its record is kept; a reply that is well formed but empty, too
 * deep or too large throws ReplyError; a value of the wrong shape throws JsonAccessError.
 */
#include <gmock/gmock.h>

#include "core/replies/language_reply.h"
#include "core/replies/structure_reply.h"
#include "core/replies/system_reply.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Replies, AComponentKeepsItsDefaultsWhereTheCatalogueIsSilent) {
    const auto components = ReadComponents(Json::Parse(R"([
        {"PhysicalQuantities":{"Radius_earth":null,"Mass_earth":0},"TerrestrialType":"Ocean","Tail":0},
        {"GiantType":"Hot","TerrestrialType":"Ocean","PhysicalQuantities":{"Density_earth":2,"Density_gcm3":11},
         "OrbitalMechanics":{"Retrograde":"TRUE"},"Children":[{"Name":"Moon","Children":[]}]}])"));
    const SystemComponent &bare = *components.at(0), &full = *components.at(1);
    EXPECT_EQ(bare.RADIUS_EARTH, 1);
    // A mass of 0 and a radius of null both count as not given and become 1, and the missing
    // period becomes 100.
    EXPECT_EQ(bare.MASS_EARTH, 1);
    EXPECT_EQ(bare.PERIOD_DAYS, 100);
    EXPECT_EQ(bare.PLANETSUBTYPE, "Ocean");
    // Tail is true although its value is 0, because being there is enough. Missing children are
    // absent, whereas a missing name is still a text that is present.
    EXPECT_TRUE(bare.TAIL && bare.CHILDREN.IsAbsent() && bare.PULSE.IsAbsent());
    EXPECT_FALSE(bare.NAME.IsAbsent() || bare.BASE1.IsAbsent() || bare.SPECTRALPECULIARITIES.IsAbsent());

    // Where both are given, the giant type goes before the terrestrial one, and the density
    // relative to the Earth, 2, before the 11 in g/cm³.
    EXPECT_EQ(full.PLANETSUBTYPE, "Hot");
    EXPECT_EQ(full.DENSITY, 2);
    EXPECT_TRUE(full.ORBIT_RETROGRADE && !full.RETROGRADE);
    // An empty list of children is present, unlike one that is missing.
    EXPECT_FALSE(full.CHILDREN.at(0)->CHILDREN.IsAbsent());
}

TEST(Replies, TextsLoseTheirControlCharacters) {
    const auto component = ReadComponents(Json::Parse(
        R"([{"Name":"Saturn\u001b[31m\u0000\u0007\n","Catalogs":[{"Code":"H\rD","Designation":"1\t2"}]}])"));
    // The escape character goes, but the printable "[31m" after it stays. The NUL does not cut the
    // text short.
    EXPECT_EQ(component.at(0)->NAME, "Saturn[31m");
    EXPECT_EQ(component.at(0)->CATALOGS.at(0)->CAT, "HD");
    EXPECT_EQ(component.at(0)->CATALOGS.at(0)->DESIGNATION, "12");
}

TEST(Replies, TheSourceDecidesWhereDesignationsAndPeculiaritiesComeFrom) {
    const Json tree = Json::Parse(R"([{"Children":[{"Catalogs":[{"Code":"HD","Designation":48915}],
        "SpectralPeculiarities":["top"],"Photometry":{"SpectralPeculiarities":[{"Code":"nested"}]}}]}])");
    // The same tree is read twice. The server's form takes designations from Catalogs, with the
    // number 48915 turned into text, and peculiarities from Photometry. The packed form gives an
    // empty list of catalogues and takes the peculiarities beside them. Both are checked on a
    // child, so the source has to be passed down the tree.
    const auto served = ReadComponents(tree, ComponentSource::Server).at(0)->CHILDREN.at(0);
    EXPECT_EQ(served->CATALOGS.at(0)->DESIGNATION, "48915");
    EXPECT_THAT(served->SPECTRALPECULIARITIES, ElementsAre("nested"));
    const auto packed = ReadComponents(tree, ComponentSource::OfflineResource).at(0)->CHILDREN.at(0);
    EXPECT_TRUE(packed->CATALOGS.empty() && !packed->CATALOGS.IsAbsent());
    EXPECT_THAT(packed->SPECTRALPECULIARITIES, ElementsAre("top"));
}

TEST(Replies, ASystemReadsAlikeAsARecordASectorEntryAndAHit) {
    const std::string system =
        R"([{"SystemName":"Sirius","SECX":-2.9,"Y":1.5,"Distance_pc":2.64,"ExtendedConstellation":"",
        "OrbitalMechanics":{"Period_days":18310},"SystemSummary":{"Planet":3,"Comet":1,"Disk":null,"Star":2},"SpTypes":{"K":0,"G":2}}])";
    const auto record = ReadObjectReply(Json::Parse(system));
    // Stars come before planets whatever the order in the reply, and the comet and the null disk
    // are left out.
    EXPECT_THAT(record->SYSTEMSUMMARY, ElementsAre(Pair("Star", 2), Pair("Planet", 3)));
    // The sector is cut toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(record->SECTORX, -2);
    EXPECT_EQ(record->PERIOD_DAYS, 18310);
    // An empty constellation counts as absent, but the list of components is present even where
    // the reply has none.
    EXPECT_TRUE(record->CONSTELLATION.IsAbsent() && record->CATALOGS.IsAbsent() && !record->COMPONENT.IsAbsent());

    const auto entry = ReadSectorReply(Json::Parse(system)).at(0);
    EXPECT_EQ(entry->NAME, "Sirius");
    EXPECT_EQ(entry->Y, 1.5f);
    EXPECT_EQ(entry->DISTANCE_PC, 2.64f);
    // A sector entry keeps the count with each spectral type, even the 0 of K. A search hit,
    // below, keeps the types alone.
    EXPECT_THAT(entry->SPTYPES, ElementsAre(Pair("G", 2), Pair("K", 0)));

    const SearchPage page = ReadSearchReply(Json::Parse(R"({"count":12,"result":)" + system + "}"));
    EXPECT_EQ(page.count, 12);
    EXPECT_EQ(page.hits.at(0)->SYSTEMNAME, "Sirius");
    EXPECT_THAT(page.hits.at(0)->SPTYPES, ElementsAre("G", "K"));
}

TEST(Replies, WellFormedNonsenseIsNoReply) {
    for (const char* body : {"[]", R"([{"unknown":true}])"}) {
        EXPECT_THROW(ReadObjectReply(Json::Parse(body)), ReplyError) << body;
        EXPECT_THROW(ReadStructuresReply(Json::Parse(body)), ReplyError) << body;
    }
    EXPECT_THROW(ReadLanguagesReply(Json::Parse(R"({"data":{"languages":[]}})")), ReplyError);
}

TEST(Replies, ATreeTooDeepToBeStoredWholeIsNoReply) {
    std::string chain = "[]";
    const auto deeper = [&chain] { return chain = R"([{"Children":)" + chain + "}]"; };
    // The empty list wrapped 29 times can still be read; one more level, added by the last call,
    // is refused.
    for (int level = 0; level < 29; ++level) deeper();
    EXPECT_NO_THROW(ReadComponents(Json::Parse(chain)));
    EXPECT_THROW(ReadComponents(Json::Parse(deeper())), ReplyError);
}

TEST(Replies, ASystemOfFarMoreBodiesThanAnyRealOneIsNoReply) {
    const auto bodies = [](int count) {
        std::vector<std::string> planets(count, R"({"Name":"b","Type":"Planet"})");
        return "[" + Join(planets, ",") + "]";
    };
    EXPECT_EQ(ReadComponents(Json::Parse(bodies(MostComponents))).size(), std::size_t(MostComponents));
    // The limit is on the whole tree and not on one list: the host and its full list of children
    // together are one too many.
    for (const std::string& tree :
         {bodies(MostComponents + 1), R"([{"Name":"Host","Children":)" + bodies(MostComponents) + "}]"})
        EXPECT_THROW(ReadComponents(Json::Parse(tree)), ReplyError);
}

// A catalogue holds a few such values, as a negative eccentricity, in records that are sound otherwise.
TEST(Replies, ANumberThatCannotBeIsUnknownAndTheRestOfItsRecordIsRead) {
    std::vector<std::string> log;
    const LogRedirect redirect([&log](std::string_view line) { log.emplace_back(line); });
    // The Y of 2 is there to show that the rest of a record survives a bad value beside it.
    const auto record = [](const std::string& members) {
        return ReadObjectReply(Json::Parse(R"([{"SystemName":"S","Y":2,)" + members + "}]"));
    };
    const auto body = [&](const std::string& members) {
        return record(R"("SystemComponents":[{"Name":"A","Type":"Planet",)" + members + "}]")->COMPONENT.at(0);
    };
    // Large and below zero where a real value may be.
    EXPECT_EQ(body(R"("PhysicalQuantities":{"MagneticFieldStrength_gauss":2.1e15})")->MAGNETICSTR_GAUSS, 2.1e15f);
    EXPECT_EQ(body(R"("Photometry":{"Luminosity_erg/s":3.8e33})")->LUMINOSITY_ERG, 3.8e33f);
    EXPECT_EQ(record(R"("X":-1e20)")->X, -1e20f);
    EXPECT_EQ(body(R"("Astrometry":{"DEJ2000_d":-60,"DEJ2000_s":-2.5})")->DEJ2000_s, -2.5f);
    EXPECT_EQ(body(R"("OrbitalMechanics":{"Eccentricity":0.999,"Inclination_deg":-12})")->ECCENTRICITY, 0.999f);
    EXPECT_TRUE(log.empty());

    using Field = float SystemComponent::*;
    // An eccentricity must be from 0 to below 1, so 0.999 passed above and 1 fails here. A size,
    // mass or period may not be negative. A mass of 3e38 would fit a float but is still too large
    // to be real. Numbers given as text follow the same rules, so "NaN", "-inf" and "1e400" are
    // unknown too. The third column is what the field then holds.
    const std::tuple<const char*, Field, float> unknown[] = {
        {R"("OrbitalMechanics":{"Eccentricity":-0.0795})", &SystemComponent::ECCENTRICITY, 0},
        {R"("OrbitalMechanics":{"Eccentricity":280})", &SystemComponent::ECCENTRICITY, 0},
        {R"("OrbitalMechanics":{"Eccentricity":1})", &SystemComponent::ECCENTRICITY, 0},
        {R"("OrbitalMechanics":{"SMAxis_au":1e300})", &SystemComponent::SMAXIS_AU, 0},
        {R"("OrbitalMechanics":{"Period_days":-365})", &SystemComponent::PERIOD_DAYS, UnknownPeriodDays},
        {R"("PhysicalQuantities":{"Radius_sol":-1})", &SystemComponent::RADIUS_SOL, UnknownRatio},
        {R"("PhysicalQuantities":{"Mass_sol":3e38})", &SystemComponent::MASS_SOL, UnknownRatio},
        {R"("PhysicalQuantities":{"Mass_sol":"-inf"})", &SystemComponent::MASS_SOL, UnknownRatio},
        {R"("PhysicalQuantities":{"Radius_earth":"NaN"})", &SystemComponent::RADIUS_EARTH, UnknownRatio},
        {R"("PhysicalQuantities":{"Mass_jup":"1e400"})", &SystemComponent::MASS_JUPITER, UnknownRatio},
        {R"("Temperature":{"EstimatedTemperature_K":-3})", &SystemComponent::EST_TEMPERATURE, 0},
        {R"("Photometry":{"Luminosity_erg/s":"1e39"})", &SystemComponent::LUMINOSITY_ERG, 0},
    };
    for (const auto& [members, field, value] : unknown) {
        log.clear();
        const auto read = body(members);
        EXPECT_EQ((*read).*field, value) << members;
        EXPECT_EQ(read->TYPE, "Planet");
        // ElementsAre with one matcher also demands that a bad value is logged once and no more.
        EXPECT_THAT(log, ElementsAre(testing::HasSubstr("it is taken as unknown"))) << members;
    }
    // The -1e20 above was kept and 1e21 is refused, so the bound on a position lies between them
    // in size.
    EXPECT_EQ(record(R"("X":1e21)")->X, 0);
    EXPECT_EQ(record(R"("Distance_pc":-4.2)")->Y, 2);
    EXPECT_EQ(ReadSectorReply(Json::Parse(R"([{"SystemName":"S","Distance_pc":"nan"}])")).at(0)->DISTANCE_PC, 0);
    const auto structures = ReadStructuresReply(Json::Parse(R"([{"Name":"M45","Type":"Open cluster","X":1e30}])"));
    EXPECT_EQ(structures.at(0)->NAME, "M45");
}

// A star of no size or mass, or a planet that goes round in no time, is one whose values the catalogue lacks.
TEST(Replies, ASizeMassPeriodOrSpanOfZeroIsUnknown) {
    const auto body = ReadComponents(Json::Parse(R"([{"PhysicalQuantities":{"Radius_sol":0,"Mass_sol":0,
        "Radius_earth":0,"Mass_jup":1e-400},"OrbitalMechanics":{"Period_days":0,"SMAxis_au":0,"Eccentricity":0}}])"));
    const SystemComponent& zeros = *body.at(0);
    EXPECT_EQ(zeros.RADIUS_SOL, UnknownRatio);
    EXPECT_EQ(zeros.MASS_SOL, UnknownRatio);
    EXPECT_EQ(zeros.RADIUS_EARTH, UnknownRatio);
    // 1e-400 is too small for a floating-point number and is read as 0, so it counts as unknown
    // like a written zero.
    EXPECT_EQ(zeros.MASS_JUPITER, UnknownRatio);
    EXPECT_EQ(zeros.PERIOD_DAYS, UnknownPeriodDays);
    // For the axis and the eccentricity, unknown is itself 0, so these two zeros look the same
    // either way.
    EXPECT_EQ(zeros.SMAXIS_AU, 0);
    EXPECT_EQ(zeros.ECCENTRICITY, 0);
    const auto system = ReadObjectReply(Json::Parse(R"([{"SystemName":"S","OrbitalMechanics":{"Period_days":0}}])"));
    // The period of a system stays 0, while that of a component becomes UnknownPeriodDays.
    EXPECT_EQ(system->PERIOD_DAYS, 0);
}

TEST(Replies, AStructureGetsItsPicturesMarkersAndStarfieldDefaults) {
    const auto structure =
        ReadStructuresReply(
            Json::Parse(R"([{"Name":"M45","Type":"Open cluster","Z":3,"PhysicalQuantities":{"Mass_sol":1.5},
        "Children":[{"OID":7,"Name":"Maia","COLOR":"AABBFF","X":1}],
        "Images":[{"NebulaInfo":{"StarCount":900,"SizeY":4},"EllipticalInfo":{"ParticleRadiusMin":2},
                   "CustomStar":[{"Name":"Ignored","Color":"FF0000"}]}]}])"))
            .at(0);
    EXPECT_EQ(structure->MASS_SOL, "1.5");
    // Axes that the reply leaves out are 0, here and in the size of the picture below.
    EXPECT_EQ(structure->POSITION, Vec3(0, 0, 3));
    EXPECT_EQ(structure->CI.at(0)->COLOR, "AABBFF");
    EXPECT_TRUE(structure->TRANSLATED_NAME.IsAbsent() && !structure->PARENT.IsAbsent());

    const ImgInfo& picture = *structure->IMG.at(0);
    EXPECT_EQ(picture.NI_STARCOUNT, 900);
    EXPECT_EQ(picture.NI_SIZE, Vec3(0, 4, 0));
    // The reply gives no smallest radius for the nebula, so the default of 3 stands, while the
    // elliptical one has its own 2.
    EXPECT_EQ(picture.NI_RADMIN, 3);
    EXPECT_EQ(picture.EI_RADMIN, 2);
    EXPECT_EQ(picture.GRADIENT_TYPE, "default");
    EXPECT_EQ(picture.CI.at(0)->COLOR, "FF0000");
    // A custom star keeps its colour and drops its name.
    EXPECT_TRUE(picture.CI.at(0)->NAME.IsAbsent());

    EXPECT_THROW(ReadStructuresReply(Json::Parse(R"([{"Astrometry":5}])")), JsonAccessError);
    EXPECT_THROW(ReadStructuresReply(Json::Parse("null")), JsonAccessError);
}

TEST(Replies, ATranslationTakesTheCapitalOfItsEnglishText) {
    const auto read = [](const std::string& english, const std::string& translated) {
        const std::string reply =
            R"([{"englishText":")" + english + R"(","translations":[{"translatedText":")" + translated + R"("}]}])";
        return ReadTranslationsReply(Json::Parse(reply)).at(0)->TRANSLATION;
    };
    EXPECT_EQ(read("Star", "étoile bleue"), "Étoile bleue");
    // The capital is set on whole characters, not bytes: é and з take two bytes in UTF-8. "3
    // stars" starts with no capital, so "trois" stays as it is.
    EXPECT_EQ(read("Star", "звезда"), "Звезда");
    EXPECT_EQ(read("3 stars", "trois"), "trois");
    EXPECT_THROW(read("", "x"), ReplyError);
    EXPECT_THROW(read("Star", ""), ReplyError);
}

}  // namespace
}  // namespace Zentara
