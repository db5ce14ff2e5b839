/*
 * Counts the systems, their bodies and the structures into one census, then writes it out as the
 * JSON text of the statistics. TakeCensus walks each system's tree and fills tallies keyed by
 * name, and the row builders look those names up again. Rows from fixed lists show a type even
 * when its count is 0, while RowsOfKind leaves out the types that do not occur. A tally and the
 * list of its rows must therefore spell a key alike, or the row shows 0.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/catalogue/model/spectrum.h"
#include "tools/catalogue/output/replies.h"

namespace Zentara::Catalogue {
namespace {

using Json = nlohmann::json;
using Counts = std::map<std::string, int>;

// The tour reads these rows by position.
constexpr const char* StellarKinds[] = {"Star", "VariableStar", "EnvelopedStar", "BlackHole",
                                        "Xray", "Magnetar",     "NeutronStar"};

// Everything that the statistics count.
struct Census {
    Counts kinds;
    Counts types;
    Counts spectralTypes;
    Counts systemTypes;
    Counts planetClasses;
    Counts pairs;
    Counts structures;
    // A set, since systems can share a sector and only distinct sectors count.
    std::set<SectorIndex> sectors;
    // Bodies other than mass centres, plus the structures.
    std::size_t objects = 0;
};

// Mass centres are no objects themselves but reveal the pairs. In a close pair with a third star,
// the outer centre has another centre as a child and is passed over, and the inner one counts.
void CountBody(const Body& body, Census& census, const Vocabulary& words) {
    if (!body.IsMassCenter()) {
        ++census.objects;
        ++census.types[body.type];
    } else if (body.children.size() > 1 && !body.children[0].IsMassCenter() && !body.children[1].IsMassCenter()) {
        // The kinds are put in alphabetical order, so that a Star with a BlackHole and a BlackHole
        // with a Star both count as "BlackHole - Star".
        const auto kinds =
            std::minmax(words.ObjectType(body.children[0].type).kind, words.ObjectType(body.children[1].type).kind);
        ++census.pairs[kinds.first + " - " + kinds.second];
    }
    if (body.type != "Planet") return;
    const auto massClass = body.traits.find(Trait::MassClass);
    // "Unknown" has to match the last name in PlanetClasses.
    ++census.planetClasses[massClass == body.traits.end() ? "Unknown" : massClass->second];
}

Census TakeCensus(const std::vector<StarSystem>& systems, const std::vector<Structure>& structures,
                  const Vocabulary& words) {
    Census census;
    for (const auto& system : systems) {
        ++census.systemTypes[system.type];
        census.sectors.insert(SectorOf(system.positionPc));
        for (const auto& [kind, count] : system.summary) census.kinds[kind] += count;
        for (const auto& [key, count] : system.spectralTypes) census.spectralTypes[key] += count;
        ForEachBody(system.root, [&](const Body& body) { CountBody(body, census, words); });
    }
    for (const auto& structure : structures) ++census.structures[structure.type];
    census.objects += structures.size();
    return census;
}

Json CountRow(const std::string& type, const Counts& counts) {
    // The map is const and may lack the type, which then gets a row with 0.
    const auto found = counts.find(type);
    return {{"TYPE", type}, {"COUNT", found == counts.end() ? 0 : found->second}};
}

Json Rows(const std::vector<std::string>& types, const Counts& counts) {
    // Set up as an array, so that an empty list of types gives [] and not null.
    Json rows = Json::array();
    for (const auto& type : types) rows.push_back(CountRow(type, counts));
    return rows;
}

// The terms of a kind that occur, the commonest first.
Json RowsOfKind(const std::string& kind, const Counts& counts, const Vocabulary& words) {
    std::vector<std::string> types;
    for (const auto& term : words.terms)
        if (term.kind == kind && counts.contains(term.wording.name)) types.push_back(term.wording.name);
    // Stable, so that types with equal counts stay in the vocabulary's order. The lookups with
    // at() cannot fail, as only counted types were collected.
    std::stable_sort(types.begin(), types.end(),
                     [&](const auto& a, const auto& b) { return counts.at(a) > counts.at(b); });
    return Rows(types, counts);
}

Json StellarRows(const Census& census, const Vocabulary& words) {
    Json rows = Json::array();
    for (const char* kind : StellarKinds) {
        rows.push_back(CountRow(kind, census.kinds));
        // The row's own count is summed from the systems' summaries, those of its subtypes from
        // the types of the single bodies.
        rows.back()["SUBTYPES"] = RowsOfKind(kind, census.types, words);
    }
    return rows;
}

// One row for each chip of the search, which compares the two numbers to see whether all are chosen.
std::vector<std::string> SpectralKeys(const Vocabulary& words) {
    std::vector<std::string> keys;
    // Classes may share a key. Repeats are dropped by a search of the list, which keeps the
    // vocabulary's order where a set would sort the keys.
    for (const auto& starClass : words.starClasses)
        if (std::find(keys.begin(), keys.end(), starClass.key) == keys.end()) keys.push_back(starClass.key);
    keys.push_back(UnknownClass);
    return keys;
}

std::vector<std::string> SystemTypes(const Vocabulary& words) {
    std::vector<std::string> names;
    for (const Term* term : words.Terms("SystemType")) names.push_back(term->wording.name);
    return names;
}

std::vector<std::string> PlanetClasses(const Vocabulary& words) {
    std::vector<std::string> names;
    for (const auto& size : words.sizeClasses) names.push_back(size.wording.name);
    names.push_back("Unknown");
    return names;
}

}  // namespace

std::string StatisticsJson(const std::filesystem::path& data, const Vocabulary& words,
                           const std::vector<StarSystem>& systems, const std::vector<Structure>& structures) {
    Counts versions;
    ReadTable(data / "catalogue" / "versions.txt",
              [&](const Row& row) { versions[row["part"]] = static_cast<int>(row.RequiredNumber("version")); });
    const Census census = TakeCensus(systems, structures, words);

    // at() throws if versions.txt has no row for one of these parts.
    Json json{{"GalacticStructuresVersion", versions.at("structures")},
              {"NomenclatorVersion", versions.at("nomenclators")},
              {"Objects", census.objects},
              {"Sectors", census.sectors.size()}};
    // Indexing creates the missing objects on the way, so a group needs no preparation.
    const auto group = [&](const char* name) -> Json& { return json[name]["SUBTYPES"]; };
    group("StellarObjects") = StellarRows(census, words);
    group("SpTypes") = Rows(SpectralKeys(words), census.spectralTypes);
    group("SystemTypes") = Rows(SystemTypes(words), census.systemTypes);
    group("Planets") = Rows(PlanetClasses(words), census.planetClasses);
    group("CircumstellarDisks") = RowsOfKind("Disk", census.types, words);
    // The first push_back turns the null value into an array. The rows come in the map's
    // alphabetical order.
    for (const auto& pair : census.pairs) group("PairTypes").push_back(CountRow(pair.first, census.pairs));
    for (const char* name : {"Interstellar gas", "Clusters", "Groups"})
        group(name) = RowsOfKind(name, census.structures, words);
    return Json::array({json}).dump();
}

}  // namespace Zentara::Catalogue
