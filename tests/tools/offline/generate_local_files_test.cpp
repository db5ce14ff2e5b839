/*
 * Runs the offline generator on small JSON texts in a temporary folder, reads its .bytes results
 * back through SaveFile, and then checks the packed resources themselves. The Generator tests
 * follow one path: Give writes an input, a Generate call turns it into files under output, and
 * Saved or SavedNames loads them for comparison. The PackedFiles tests use no fixture and depend
 * on the packed data being present, including agreement between Components.bytes and the sector
 * files.
 */
#include "tools/offline/generator/generate_local_files.h"

#include <gmock/gmock.h>

#include <set>

#include "core/records/records.h"
#include "core/replies/nomenclator_reply.h"
#include "engine/base/files.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Generator : public testing::Test {
protected:
    void Give(const std::string& name, std::string_view text) { WriteFile(folder.Path() / (name + ".json"), text); }
    RecordList<ObjectInfo> Saved(const char* path) {
        return SaveFile(output / path).Load<RecordList<ObjectInfo>>("SavedObjects");
    }

    std::vector<std::string> SavedNames(const char* path) {
        std::vector<std::string> names;
        for (const auto& system : Saved(path)) names.push_back(system->NAME);
        return names;
    }

    // Declaration order matters: output is built from folder, and generator takes both, so folder
    // has to be initialised first.
    TemporaryDirectory folder;
    // Neither level is created here, so the generator has to make both before it can save.
    fs::path output = folder.Path() / "deep" / "out";
    GenerateLocalFiles generator{folder.Path(), output};
};

TEST_F(Generator, GathersEachSectorInOrderAndExtendsAnEarlierRun) {
    // A and B share sector 1, -2, 3 although another sector's system stands between them, and B
    // gives SECX as text. Both must land in 1/-2/1_-2_3.bytes, in input order.
    Give("Sectors", R"([{"SystemName": "A", "SECX": 1, "SECY": -2, "SECZ": 3, "X": 12.5},
                        {"SystemName": "Elsewhere", "SECX": 0, "SECY": 0, "SECZ": 0},
                        {"SystemName": "B", "SECX": "1", "SECY": -2, "SECZ": 3}])");
    generator.GenerateSectors();
    EXPECT_THAT(SavedNames("1/-2/1_-2_3.bytes"), ElementsAre("A", "B"));
    const auto first = Saved("1/-2/1_-2_3.bytes").front();
    EXPECT_EQ(first->X, 12.5f);
    // SECX of 1 selects the path only; the record's own SECTORX stays 0.
    EXPECT_EQ(first->SECTORX, 0);
    EXPECT_TRUE(first->COMPONENT.IsAbsent());

    // Sector files are appended to, so the same input run twice gives A, B, A, B.
    generator.GenerateSectors();
    EXPECT_THAT(SavedNames("1/-2/1_-2_3.bytes"), ElementsAre("A", "B", "A", "B"));
    EXPECT_THAT([&] { WritePackedFiles(folder.Path(), output); },
                ThrowsMessage<std::runtime_error>(HasSubstr("not empty")));
}

TEST_F(Generator, RefusesASectorIndexThatIsNoIntegerAndKeepsWhatCameBefore) {
    for (const std::string index : {"\"../..\"", "\"/etc\"", "1.5", "\"\"", "null", "1e99"}) {
        // Without this, the Good system of each round would be appended to that of the round
        // before.
        fs::remove_all(output);
        // SECY comes last in the bad element so that each index can be spliced in as raw JSON,
        // quotes included.
        Give("Sectors", R"([{"SystemName": "Good", "SECX": 0, "SECY": 0, "SECZ": 0},
                            {"SystemName": "Bad", "SECX": 0, "SECZ": 0, "SECY": )" +
                            index + "}]");
        EXPECT_THAT([&] { generator.GenerateSectors(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("element 1 (\"Bad\")"), HasSubstr("SECY"))))
            << index;
        EXPECT_THAT(SavedNames("0/0/0_0_0.bytes"), ElementsAre("Good"));
        // The text, four folders and the one sector.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 6) << index;
    }
}

TEST_F(Generator, ReplacesTheComponentsOnlyWhenAllCanBeRead) {
    EXPECT_THAT([&] { generator.GenerateComponents(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Planets.json")));
    Give("Planets", R"([{"SystemName": "A", "SystemComponents": [{"Name": "A1", "SpectralPeculiarities": ["e"]}]}])");
    generator.GenerateComponents();
    // A second run must leave a single A, because components are replaced where sectors are
    // appended.
    generator.GenerateComponents();
    // B is readable and C is not, so a file written before the whole input was read would now hold
    // B instead of A.
    Give("Planets", R"([{"SystemName": "B"}, {"SystemName": "C", "SystemComponents": [{"Astrometry": 5}]}])");
    EXPECT_THROW(generator.GenerateComponents(), std::runtime_error);

    EXPECT_THAT(SavedNames("Components.bytes"), ElementsAre("A"));
    EXPECT_THAT(Saved("Components.bytes").at(0)->COMPONENT.at(0)->SPECTRALPECULIARITIES, ElementsAre("e"));
}

TEST(PackedFiles, OfEveryKindLoadThroughTheStore) {
    const auto structures =
        PackedFile("GalacticStructures/GalStructuresS1.bytes").Load<RecordList<GalacticObject>>("SavedObjects");
    EXPECT_EQ(structures.at(0)->NAME, "Milky Way Galaxy");
    // The set drops repeats and sorts, which lets ElementsAre name each type once, in alphabetical
    // order.
    std::set<std::string> legacyTypes;
    for (const auto& old :
         PackedFile("GalacticStructures/GalStructuresS1OLD.bytes").Load<RecordList<GalacticObject>>("SavedObjects"))
        legacyTypes.insert(old->TYPE);
    EXPECT_THAT(legacyTypes, ElementsAre("Region", "Satellite Galaxy"));
    EXPECT_EQ(PackedFile("Nomenclators/S1Noms.bytes").Load<RecordList<GalaxyType>>("GalaxyType").at(0)->CODE, "SB");
    // This entry is stored as one string of JSON text, so it is parsed before the constellations
    // are read.
    const auto nomenclators = PackedFile("Nomenclators/S2NomsCommon.bytes").Load<std::string>("Nomenclators");
    EXPECT_EQ(ReadConstellations(Json::Parse(nomenclators)).size(), 88u);
    for (const char* edge : {"LocalDB/5/0/5_0_0.bytes", "LocalDB/0/0/0_0_-5.bytes", "LocalDB/-4/4/-4_4_0.bytes"})
        EXPECT_FALSE(PackedFile(edge).Load<RecordList<ObjectInfo>>("SavedObjects").empty()) << edge;
}

TEST(PackedFiles, HoldTheTreeOfEverySystemThatIsMoreThanAStar) {
    std::set<std::string> trees;
    for (const auto& system : PackedFile("Components.bytes").Load<RecordList<ObjectInfo>>("SavedObjects"))
        if (!system->COMPONENT.empty()) trees.insert(system->NAME);
    EXPECT_TRUE(trees.contains("The Solar System"));

    for (const auto& file : fs::recursive_directory_iterator(ResourcePath("packed/LocalDB"))) {
        if (file.is_directory()) continue;
        for (const auto& system : SaveFile::ReadOnly(file).Load<RecordList<ObjectInfo>>("SavedObjects")) {
            int bodies = 0;
            // Xray counts are left out: a count of 1 beside an Xray count of 1 gives 1 body, and
            // so no tree is expected.
            for (const auto& [kind, count] : system->SYSTEMSUMMARY) bodies += kind == "Xray" ? 0 : count;
            // Equality checks both directions: a system with several bodies must have a tree, and
            // one with a single body must not.
            EXPECT_EQ(trees.contains(system->NAME), bodies > 1) << system->NAME;
        }
    }
}

}  // namespace
}  // namespace Zentara
