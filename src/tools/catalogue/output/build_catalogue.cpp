/*
 * Runs the whole build: it reads the vocabulary, systems and structures, then writes the same
 * content to the database and to four JSON array files. The database gets every system, the JSON
 * files only those in sectors near the Sun. Each helper feeds both outputs in one pass, so a text
 * is made once and shared where both need it. The database takes its final name in the last step,
 * after all the JSON files are written.
 */
#include "tools/catalogue/output/build_catalogue.h"

#include "engine/base/files.h"
#include "tools/catalogue/output/database_writer.h"
#include "tools/catalogue/output/replies.h"

namespace Zentara::Catalogue {
namespace {

void WriteArray(const std::filesystem::path& path, const std::vector<std::string>& elements) {
    WriteFile(path, "[" + Join(elements, ",\n") + "]\n");
}

void WriteSystems(const std::vector<StarSystem>& systems, const Vocabulary& words, DatabaseWriter& database,
                  const std::filesystem::path& output) {
    std::vector<std::string> summaries;
    std::vector<std::string> trees;
    for (const auto& system : systems) {
        database.AddSystem(system);
        // Tests the sector and not the system, so a system beyond the radius is still packed if
        // its sector reaches inside. The database already has the system at this point.
        if (SectorDistancePc(SectorOf(system.positionPc)) > PackedRadiusPc) continue;
        summaries.push_back(SummaryJson(system));
        // A tree is the summary with the components added. A lone star gets no tree, so
        // Planets.json can be shorter than Sectors.json.
        if (!system.IsLoneStar())
            trees.push_back(Storage::WithMember(summaries.back(), "SystemComponents",
                                                ComponentsJson(system, Reader::Packer, words)));
    }
    WriteArray(output / "Sectors.json", summaries);
    WriteArray(output / "Planets.json", trees);
}

void WriteStructures(const std::vector<Structure>& structures, DatabaseWriter& database,
                     const std::filesystem::path& output) {
    std::vector<std::string> texts;
    for (const auto& structure : structures) {
        texts.push_back(StructureJson(structure));
        database.AddStructure(structure.type, texts.back());
        // Captions appear in the structure's JSON in English only, so their translations have to
        // reach the phrase table here.
        for (const auto& picture : structure.pictures) database.AddPhrase(picture.caption);
    }
    WriteArray(output / "GalStructuresS1.json", texts);
}

void WriteNomenclators(const std::vector<std::pair<std::string, std::string>>& entries, DatabaseWriter& database,
                       const std::filesystem::path& output) {
    std::vector<std::string> texts;
    for (const auto& [subtype, json] : entries) {
        database.AddNomenclatorEntry(subtype, json);
        texts.push_back(json);
    }
    WriteArray(output / "S2Noms.json", texts);
}

}  // namespace

std::size_t BuildCatalogue(const std::filesystem::path& data, const std::filesystem::path& output) {
    const Vocabulary words = ReadVocabulary(data);
    std::vector<StarSystem> systems = ReadSystems(data, words);
    const FigureStars figureStars(systems);
    // Writes the constellation's name into the systems themselves through the pointers in
    // figureStars. This must come before WriteSystems, which turns `figures` into search tags, and
    // `systems` must not be resized or reordered while figureStars is in use.
    for (const auto& constellation : words.constellations)
        for (const auto& star : figureStars.Of(constellation))
            star.second->figures.push_back(constellation.wording.name);
    const std::vector<Structure> structures = ReadStructures(data, words, systems);

    std::filesystem::create_directories(output);
    DatabaseWriter database(output / Storage::FileName, words);
    WriteSystems(systems, words, database, output);
    WriteStructures(structures, database, output);
    WriteNomenclators(NomenclatorsJson(data, words, figureStars), database, output);
    // The first wording of a text stands, so the order of calls sets the precedence: picture
    // captions, then terms, then the name table.
    for (const auto& term : words.terms) database.AddPhrase(term.wording);
    for (const auto& [name, translations] : words.names) database.AddPhrase({name, translations});
    database.Finish(StatisticsJson(data, words, systems, structures));
    return systems.size();
}

}  // namespace Zentara::Catalogue
