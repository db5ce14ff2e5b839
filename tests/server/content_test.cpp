/*
 * Follows the catalogue's data from the service's replies through the readers in core/replies to
 * plain sets of names and terms, which are then compared with what the scenes need. The sector
 * test takes its sectors straight from the database and asks the service for each sector and each
 * system listed there; the other tests start from whole replies. The nomenclators serve as the
 * reference vocabulary for the terms and for the number of system types.
 */
#include <fmt/core.h>

#include <set>

#include "core/replies/nomenclator_reply.h"
#include "core/replies/statistics_reply.h"
#include "core/replies/structure_reply.h"
#include "core/replies/system_reply.h"
#include "server/storage/database.h"
#include "support/service_test.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// What the scenes rely on in the catalogue's content.
class ContentTest : public ServiceTest {
protected:
    Json Nomenclators() const { return Post("/Nomenclators", "language=en&type=NOM"); }

    // Walks the tree of bodies and ends at those without children. One set takes the terms of all
    // levels, so a term shared by many bodies is checked once. Fields left empty go in as "",
    // which the caller has to allow for.
    static void CollectTerms(const RecordList<SystemComponent>& components, std::set<std::string>& terms) {
        for (const auto& body : components) {
            terms.insert({body->TYPE, body->PLANETTYPE, body->PLANETSUBTYPE, body->ZONECLASS, body->MASSCLASS,
                          body->COMPCLASS, body->ATMOCLASS, body->HABCLASS, body->BASE1, body->YERKESMIN});
            terms.insert(body->SPECTRALPECULIARITIES.begin(), body->SPECTRALPECULIARITIES.end());
            CollectTerms(body->CHILDREN, terms);
        }
    }
};

// The sectors in slices, so that they can be checked side by side.
constexpr int Slices = 8;
class SectorsTest : public ContentTest, public testing::WithParamInterface<int> {};
// Range leaves out its end, so the parameters are 0 to 7, which are just the remainders that a
// division by Slices can give.
INSTANTIATE_TEST_SUITE_P(Slice, SectorsTest, testing::Range(0, Slices));

TEST_P(SectorsTest, EveryNameResolvesToASystemInKnownTerms) {
    Storage::Database database(catalogue, Storage::Database::Mode::ReadOnly);
    std::set<std::string> names;
    std::set<std::string> terms;
    // Each sector falls into exactly one slice. SQLite's % keeps the sign of its left side, so
    // without abs a negative sum would match no slice: sector (-3, 1, -9) sums to -11, and 11 % 8
    // puts it in slice 3.
    auto row = database.Prepare("SELECT DISTINCT x, y, z FROM systems WHERE abs(x + y + z) % ? = ?");
    for (row.Bind(Slices, GetParam()); row.Next();) {
        const Vec3 sector(row.Integer(0), row.Integer(1), row.Integer(2));
        for (const auto& listed : ReadSectorReply(
                 Get(fmt::format("/SystemsInSector2/{}/{}/{}/", row.Integer(0), row.Integer(1), row.Integer(2))))) {
            const auto system = ReadObjectReply(Get("/ObjectInfo2/" + listed->NAME));
            // A sector is a cube of side 10 centred on ten times its coordinates: x = 2 covers 15
            // to 25. No axis may therefore differ by more than 5, and the limit below leaves a
            // hundredth for rounding.
            const Vec3 offset = glm::abs(Vec3(system->X, system->Y, system->Z) - sector * 10.0f);
            ASSERT_EQ(system->NAME, listed->NAME);
            ASSERT_TRUE(names.insert(system->NAME).second) << system->NAME;
            ASSERT_LE(std::max({offset.x, offset.y, offset.z}), 5.01f) << system->NAME;
            // Holds both ways: a single star has one component at the top level, and no other type
            // of system has just one.
            ASSERT_EQ(system->COMPONENT.size() == 1, system->SYSTEMTYPE == "Single Star") << system->NAME;
            terms.insert({system->SYSTEMTYPE, system->CONSTELLATION});
            CollectTerms(system->COMPONENT, terms);
        }
    }
    // At least 12,500 names are needed in each slice. This also keeps the test from passing when
    // the query or the replies bring no systems, as the loop would then check nothing.
    EXPECT_GT(names.size(), 100'000u / Slices);

    // The app has its own look for an unclassified star and for a white dwarf.
    std::set<std::string> known{"", "UKN", "D"};
    for (const Json& entry : Nomenclators().Elements()) known.insert({entry["NAME"].AsText(), entry["CODE"].AsText()});
    // What is left are the terms that no nomenclator explains. The empty matcher then fails with a
    // list of them.
    std::erase_if(terms, [&](const std::string& term) { return known.contains(term); });
    EXPECT_THAT(terms, ElementsAre());
}

TEST_F(ContentTest, AllNineteenNomenclatorsAreThereInAllLanguages) {
    std::set<std::string> subtypes;
    for (const Json& entry : Nomenclators().Elements()) {
        subtypes.insert(entry["SUBTYPE"].AsText());
        EXPECT_EQ(entry["TRANSLATION"].Count(), 3u);
        for (const Json& translation : entry["TRANSLATION"].Elements())
            EXPECT_NE(translation["TEXT"].AsText(), "") << entry["NAME"].AsText();
    }
    EXPECT_EQ(subtypes.size(), 19u);

    // The indexed fields pick two subtypes, and one reply holds the entries of both: four zone
    // classes and the 88 constellations.
    const Json two = Post("/Nomenclators", "language=de&type=NOM&subtype[0]=ZoneClass&subtype[1]=Constellation");
    EXPECT_EQ(two.Count(), 4u + 88u);
    for (const auto& constellation : ReadConstellations(two))
        EXPECT_GE(constellation->COMPONENTS.size(), 2u) << constellation->NAME;
}

TEST_F(ContentTest, StatisticsStandInTheOrderThatTheTourAndTheSearchExpect) {
    const Json statistics = Post("/DBStatsV2", "");
    const auto types = [&](const char* group) {
        std::vector<std::string> names;
        for (const auto& row : GetMainType(group, Absent, statistics)) names.push_back(row->TYPE);
        return names;
    };
    EXPECT_THAT(types("StellarObjects"), ElementsAre("Star", "Variable Star", "Young Stellar Object",
                                                     "Stellar black hole", "X-ray binary", "Magnetar", "Neutron star"));
    // Only the set of keys matters here, whereas the check above also fixes the order.
    EXPECT_THAT(types("SpTypes"), testing::UnorderedElementsAreArray(SpectralTypeKeys));
    EXPECT_EQ(types("SystemTypes").size(), ReadNomenclator(Nomenclators(), "SystemType").size());
    // The position counts from 0, so the quaternary systems must stand fourth.
    EXPECT_GE(GetMainType("SystemTypes", Absent, statistics).at(3)->COUNT, 3) << "quaternary systems";
}

TEST_F(ContentTest, StructuresStandWhereTheyAreWithTheirPicturesAndMembers) {
    std::map<std::string, std::shared_ptr<GalacticObject>> named;
    std::set<std::string> sprites;
    for (const auto& structure : ReadStructuresReply(Post("/GalacticStructures", "language=en"))) {
        EXPECT_TRUE(named.emplace(structure->NAME, structure).second) << structure->NAME;
        for (const auto& picture : structure->IMG) sprites.insert(picture->NAME);
        for (const auto& member : structure->CI)
            if (!member->NAME.empty()) Get("/ObjectInfo2/" + member->NAME);
    }
    std::set<std::string> files;
    // The stem drops folder and extension, leaving what a picture's NAME holds. As the sets must
    // be equal, a picture without a file fails, and so does a file that no structure shows.
    for (const auto& file : std::filesystem::directory_iterator(ResourcePath("assets/pictures/deep_sky")))
        files.insert(file.path().stem());
    EXPECT_EQ(sprites, files);

    for (const char* name :
         {"Milky Way Galaxy", "Galactic Center", "Orion Arm", "Sagittarius Stream", "Monoceros Ring"})
        EXPECT_EQ(named.at(name)->POSITION, Vec3(0)) << name;
    // From the Galactic Center, y up: 28 kpc below the disk.
    EXPECT_LT(glm::distance(named.at("Large Magellanic Cloud")->POSITION, Vec3(-1100, -27800, -41000)), 200);
    // From the Sun: outwards, and below the disk.
    EXPECT_LT(glm::distance(named.at("Pleiades")->POSITION, Vec3(-121, -54, 29)), 2);
    std::vector<std::string> members;
    for (const auto& member : named.at("Pleiades")->CI) members.push_back(member->NAME);
    EXPECT_THAT(members, IsSupersetOf({"Alcyone", "Atlas", "Electra", "Maia", "Merope", "Taygeta", "Pleione"}));

    // The reply to two types holds the structures of both, 62 in all.
    EXPECT_EQ(Post("/GalacticStructures", "language=en&type[0]=Region&type[1]=Satellite Galaxy").Count(), 11u + 51u);
}

}  // namespace
}  // namespace Zentara
