/*
 * Fills the database with systems, a full-text search entry for each body, and ready-made JSON
 * replies. All rows go into one transaction, which Create opens and Finish commits, in a file with
 * a temporary name. AddSystem gathers names and tags for a system and passes them to IndexBody,
 * which adds what is particular to one body. Words for completion collect in a set along the way
 * and are written by Finish, which must be the last call.
 */
#include "tools/catalogue/output/database_writer.h"

#include <algorithm>
#include <stdexcept>

#include "server/storage/search_terms.h"
#include "tools/catalogue/output/replies.h"

namespace Zentara::Catalogue {
namespace {

using namespace Storage;

// Body traits that become search tags. A trait that is not listed here can't be filtered by.
constexpr std::pair<Trait, Facet> TraitFacets[] = {
    {Trait::MassClass, Facet::PlanetClass},
    {Trait::PlanetType, Facet::PlanetType},
    {Trait::GiantType, Facet::GiantType},
    {Trait::TerrestrialType, Facet::TerrestrialType},
    {Trait::Zone, Facet::Zone},
    {Trait::Composition, Facet::Composition},
    {Trait::Atmosphere, Facet::Atmosphere},
    {Trait::Habitability, Facet::Habitability},
};

Database Create(const std::filesystem::path& path) {
    // Clears what an aborted run may have left; it is no error if there is nothing to remove.
    std::filesystem::remove(path);
    Database database(path, Database::Mode::Create);
    // Without journal and syncing a crash can ruin the file, which is acceptable while it still
    // has its temporary name. The settings come before BEGIN because SQLite does not let them
    // change inside a transaction. A negative cache size counts in KiB, so this is 64 MiB.
    database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536; BEGIN;");
    database.Execute(CreateTables);
    return database;
}

void AddTag(std::string& tags, const std::string& tag) {
    tags += ' ';
    tags += tag;
}

std::string SystemTags(const StarSystem& system) {
    // These tags are the same for all bodies of the system, so a planet can be found by its
    // system's constellation or by the spectral type of its star.
    std::string tags;
    AddTag(tags, Tag(Facet::SystemType, system.type));
    if (!system.constellation.empty()) AddTag(tags, Tag(Facet::Constellation, system.constellation));
    for (const auto& figure : system.figures) AddTag(tags, Tag(Facet::Figure, figure));
    for (const auto& entry : system.summary) AddTag(tags, Tag(Facet::Kind, entry.first));
    for (const auto& entry : system.spectralTypes) AddTag(tags, Tag(Facet::SpectralType, entry.first));
    return tags;
}

void AddNames(std::vector<std::string>& names, const Body& body) {
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    add(body.name);
    for (const auto& name : body.names) add(name);
    for (const auto& designation : body.designations) add(designation.Whole());
}

std::optional<double> Scaled(std::optional<double> value, double divisor) {
    // A missing value stays missing and does not become zero, which would put the body into a
    // band.
    return value ? std::optional(*value / divisor) : std::nullopt;
}

// In the order of Storage::Measures.
std::array<std::optional<double>, Measures.size()> MeasuresOf(const Body& body) {
    // Radius and mass are turned from Earth to solar units, so stars and planets share one scale.
    // The other three are taken as they are.
    return {Scaled(body.RadiusEarth(), EarthRadiiPerSun), Scaled(body.MassEarth(), EarthMassesPerSun),
            body.Get(Quantity::TemperatureK), body.Get(Quantity::GravityEarth), body.Get(Quantity::DensityGcm3)};
}

}  // namespace

// The members are set up in the order of their declaration, which matters here: the temporary path
// must exist before the database, and the tables before the statements that use them. `words` is
// kept by reference and must outlive the writer.
DatabaseWriter::DatabaseWriter(std::filesystem::path path, const Vocabulary& words)
    : path_(std::move(path)),
      unfinished_(path_.string() + ".unfinished"),
      words_(words),
      database_(Create(unfinished_)),
      addSystem_(database_.Prepare("INSERT INTO systems VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      addComponentName_(database_.Prepare("INSERT OR IGNORE INTO component_names VALUES (?, ?)")),
      addSearchEntry_(database_.Prepare("INSERT INTO search (rowid, terms) VALUES (?, ?)")),
      addMeasures_(database_.Prepare("INSERT INTO measures VALUES (?, ?, ?, ?, ?, ?)")) {}

void DatabaseWriter::AddSystem(const StarSystem& system) {
    const std::int64_t id = ++systemCount_;
    // A planet is also found by the names of its system's stars, so that a name and a planet filter go together.
    std::vector<std::string> starNames;
    // Takes a pass of its own, so that the list of star names is whole before the first planet is
    // indexed.
    ForEachBody(system.root, [&](const Body& body) {
        if (!body.IsSubStellar()) AddNames(starNames, body);
    });

    const std::string tags = SystemTags(system);
    std::vector<std::string> bodies;
    ForEachBody(system.root, [&](const Body& body) {
        if (body.IsMassCenter()) return;
        // The body's index must stay below BodiesPerSystem, or its id would run into the next
        // system's range. If the limit were 100, the third body of system 7 would get 702, and
        // dividing by 100 would lead back to 7.
        if (std::ssize(bodies) == BodiesPerSystem) throw std::runtime_error(system.Name() + " has too many bodies");
        std::vector<std::string> names = body.IsSubStellar() ? starNames : std::vector{system.Name()};
        AddNames(names, body);
        IndexBody(id * BodiesPerSystem + std::ssize(bodies), body, names, tags);
        // A body named like its system needs no entry, as the systems table has that name already.
        if (body.name != system.Name()) addComponentName_.Run(body.name, id);
        // Bodies are listed in the order of their ids, so a body's place in the joined text equals
        // its id modulo BodiesPerSystem. Mass centres are skipped before this and take no number.
        bodies.push_back(body.name);
    });

    const SectorIndex sector = SectorOf(system.positionPc);
    addSystem_.Run(id, system.Name(), sector[0], sector[1], sector[2], system.distancePc, Join(bodies, "\n"),
                   SummaryJson(system), ComponentsJson(system, Reader::App, words_));
}

// `tags` is passed by value: each body extends its own copy, and the system's tags stay clean for
// the next one.
void DatabaseWriter::IndexBody(std::int64_t id, const Body& body, const std::vector<std::string>& names,
                               std::string tags) {
    AddTag(tags, Tag(Facet::ComponentType, body.type));
    for (const auto& [trait, facet] : TraitFacets)
        if (const auto found = body.traits.find(trait); found != body.traits.end())
            AddTag(tags, Tag(facet, found->second));

    const auto values = MeasuresOf(body);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) AddTag(tags, BandTag(Measures[i], BandOf(*values[i])));
    // A body without a single measure gets no row. Otherwise the missing ones are passed on as
    // empty values.
    if (std::any_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); }))
        addMeasures_.Run(id, values[0], values[1], values[2], values[3], values[4]);

    for (const auto& name : names) {
        const std::vector<std::string> words = SearchWords(name);
        // Neighbouring words also get a joint tag unless one of them is a number. A name split
        // into "51", "pegasi" and "b" yields only the pair of the last two.
        for (std::size_t i = 1; i < words.size(); ++i)
            if (!IsNumber(words[i - 1]) && !IsNumber(words[i])) AddTag(tags, PairTag(words[i - 1], words[i]));
        // Stands between the words of one name and those before it, so that the end of one name
        // and the start of the next are not neighbours in the text.
        AddTag(tags, NameBreak);
        for (const auto& word : words) {
            AddTag(tags, word);
            if (CanBeCompleted(word)) searchWords_.insert(word);
        }
    }
    addSearchEntry_.Run(id, tags);
}

void DatabaseWriter::AddStructure(const std::string& type, const std::string& json) {
    database_.Prepare("INSERT INTO structures VALUES (?, ?)").Run(type, json);
}

void DatabaseWriter::AddNomenclatorEntry(const std::string& subtype, const std::string& json) {
    database_.Prepare("INSERT INTO nomenclators VALUES (?, ?)").Run(subtype, json);
}

void DatabaseWriter::AddPhrase(const Wording& wording) {
    const auto& in = wording.translations;
    database_.Prepare("INSERT OR IGNORE INTO phrases VALUES (?, ?, ?, ?)").Run(wording.name, in[0], in[1], in[2]);
}

// Indexes are built once over the complete tables, which is cheaper than keeping them up to date
// with each insert. The rename comes after the commit, so a run that fails earlier leaves any
// previous file at the final path untouched.
void DatabaseWriter::Finish(const std::string& statisticsJson) {
    database_.Prepare("INSERT INTO statistics VALUES (?)").Run(statisticsJson);
    Statement addWord = database_.Prepare("INSERT INTO words VALUES (?)");
    for (const auto& word : searchWords_) addWord.Run(word);
    database_.Execute(CreateIndexes);
    database_.Execute("INSERT INTO search (search) VALUES ('optimize'); COMMIT;");
    std::filesystem::rename(unfinished_, path_);
}

}  // namespace Zentara::Catalogue
