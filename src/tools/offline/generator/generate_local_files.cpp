/*
 * Turns JSON texts into save files: each generator reads one text from the resource folder, parses
 * it if needed, and stores the result under a key in a file below the output folder.
 * WritePackedFiles runs them all with one subfolder for each kind of data. Two of its steps have
 * no text of their own. They load what a generator has just saved and derive a further file from
 * it, so they must follow that generator and use the same folder and key.
 */
#include "tools/offline/generator/generate_local_files.h"

#include <fmt/core.h>

#include <map>

#include "core/replies/nomenclator_reply.h"
#include "core/replies/structure_reply.h"
#include "core/replies/system_reply.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/store/save_file.h"

namespace Zentara {
namespace {

namespace fs = std::filesystem;

// The key is shared by writers and readers. WriteLegacyStructures finds the structures only
// because GenerateS1 saved them under the same one.
constexpr const char* SavedObjects = "SavedObjects";
constexpr const char* StructuresFile = "GalStructuresS1.bytes";
constexpr const char* NomenclatorsFile = "S2NomsCommon.bytes";

SaveFile Generated(const fs::path& path) {
    return SaveFile(path, Durability::Cached);
}

// The index becomes part of a path, so nothing but a whole number will do.
int SectorIndex(const Json& system, std::size_t position, const char* member) {
    const std::string text = system[member].AsText();
    if (const auto index = ParseInt(text)) return *index;
    throw ReplyError(fmt::format("Sectors: element {} (\"{}\") has \"{}\" for \"{}\", which is not an integer",
                                 position, system["SystemName"].AsText(), text, member));
}

// SECX 1, SECY -2 and SECZ 3 give "1/-2/1_-2_3.bytes"; the first two indices serve both as folders
// and in the file name.
std::string SectorPath(const Json& system, std::size_t position) {
    const int x = SectorIndex(system, position, "SECX");
    const int y = SectorIndex(system, position, "SECY");
    const int z = SectorIndex(system, position, "SECZ");
    return fmt::format("{0}/{1}/{0}_{1}_{2}.bytes", x, y, z);
}

// The systems come grouped by path, so each file is loaded and saved once, however many systems it
// gains.
void AppendToSectorFiles(const fs::path& folder, const std::map<std::string, RecordList<ObjectInfo>>& sectors) {
    for (const auto& [path, systems] : sectors) {
        SaveFile file = Generated(folder / path);
        auto all = file.FileExists() ? file.Load<RecordList<ObjectInfo>>(SavedObjects) : RecordList<ObjectInfo>{};
        all.insert(all.end(), systems.begin(), systems.end());
        file.Save(SavedObjects, all);
    }
}

// The older galaxy scene shows only what lies in the galaxy view.
void WriteLegacyStructures(const fs::path& folder) {
    auto structures = Generated(folder / StructuresFile).Load<RecordList<GalacticObject>>(SavedObjects);
    // The comparison is exact, and a structure of any other type is dropped from the copy; the
    // full file stays as it is.
    std::erase_if(structures, [](const auto& structure) {
        return structure->TYPE != "Region" && structure->TYPE != "Satellite Galaxy";
    });
    Generated(folder / "GalStructuresS1OLD.bytes").Save(SavedObjects, structures);
}

void WriteGalaxyTypes(const fs::path& folder) {
    // The saved value is one string of JSON text, so it has to be parsed after loading.
    const auto reply = Generated(folder / NomenclatorsFile).Load<std::string>("Nomenclators");
    Generated(folder / "S1Noms.bytes").Save("GalaxyType", ReadGalaxyTypes(Json::Parse(reply)));
}

}  // namespace

std::string GenerateLocalFiles::ReadResource(const std::string& name) const {
    return ReadFile(resources_ / (name + ".json"));
}

void GenerateLocalFiles::GenerateS1() const {
    Generated(output_ / StructuresFile)
        .Save(SavedObjects, ReadStructuresReply(Json::Parse(ReadResource("GalStructuresS1"))));
}

void GenerateLocalFiles::GenerateSectors() const {
    const Json systems = Json::Parse(ReadResource("Sectors"));
    std::map<std::string, RecordList<ObjectInfo>> sectors;
    try {
        std::size_t position = 0;
        for (const Json& system : RequireArray(systems).Elements()) {
            // The position counts from zero and serves the error message.
            const std::string path = SectorPath(system, position++);
            const auto record = ReadSectorSystem(system);
            // The list for a path is made after the record has been read, so a faulty first system
            // leaves no empty sector file.
            sectors[path].push_back(record);
        }
    } catch (const std::exception&) {
        // The map holds just the systems before the fault. They are saved first, then the same
        // exception goes on to the caller.
        AppendToSectorFiles(output_, sectors);
        throw;
    }
    AppendToSectorFiles(output_, sectors);
}

void GenerateLocalFiles::GenerateComponents() const {
    const Json systems = Json::Parse(ReadResource("Planets"));
    const auto readTree = [](const Json& system) { return ReadSystemTree(system, ComponentSource::OfflineResource); };
    Generated(output_ / "Components.bytes").Save(SavedObjects, ReadEach(RequireArray(systems), readTree));
}

void GenerateLocalFiles::GenerateNomenclators() const {
    Generated(output_ / NomenclatorsFile).Save("Nomenclators", ReadResource("S2Noms"));
}

void WritePackedFiles(const fs::path& resources, const fs::path& packed) {
    // Sector files that were there would get every system a second time.
    if (fs::exists(packed) && !fs::is_empty(packed)) throw std::runtime_error(packed.string() + " is not empty");
    GenerateLocalFiles(resources, packed / "LocalDB").GenerateSectors();
    GenerateLocalFiles(resources, packed / "GalacticStructures").GenerateS1();
    WriteLegacyStructures(packed / "GalacticStructures");
    GenerateLocalFiles(resources, packed / "Nomenclators").GenerateNomenclators();
    WriteGalaxyTypes(packed / "Nomenclators");
    // Last, because the build takes this file for the sign that all are there.
    GenerateLocalFiles(resources, packed).GenerateComponents();
}

}  // namespace Zentara
